#pragma once

#include "campaign/events/event_pool.h"
#include "core/framework/singleton.h"

/// The passages of the loaded modules.
class EvenDataManager final : public MonoSingleton<EvenDataManager>, public EventPool {};
