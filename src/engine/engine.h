#pragma once

// What nearly every game file needs of the engine.
#include "engine/data/asset.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/log.h"
#include "engine/world/maths.h"
#include "engine/world/random.h"
#include "engine/world/ref.h"
#include "engine/world/routine.h"
#include "engine/world/scene_object.h"
#include "engine/world/service.h"
#include "engine/world/time.h"
#include "engine/world/world.h"
