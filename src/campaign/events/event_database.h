#pragma once

#include "campaign/events/event_pool.h"

/// The editors' pool of passages.
class KM_SO_EventDatabase final : public Asset, public EventPool {};
