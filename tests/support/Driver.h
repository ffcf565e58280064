// All that a test of windows needs.
#pragma once

#include "support/Boxes.h"
#include "support/Find.h"
#include "support/Input.h"
#include "support/Sandbox.h"
#include "support/Screenshot.h"
#include "support/Wait.h"
