#include "engine/application.h"
