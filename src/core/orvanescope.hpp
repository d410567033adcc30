#pragma once
// Umbrella header: every public header of the core library.

#include "core/base/Ascii.hpp"
#include "core/base/EnumText.hpp"
#include "core/base/NumberText.hpp"
#include "core/base/Time.hpp"
#include "core/base/Utf8.hpp"
#include "core/base/Uuid.hpp"
#include "core/wifi/AccessPoint.hpp"
#include "core/wifi/Color.hpp"
#include "core/wifi/ColorAssignmentService.hpp"
#include "core/wifi/HardwareTelemetry.hpp"
#include "core/wifi/InMemoryWiFiClient.hpp"
#include "core/wifi/NetworkGroup.hpp"
#include "core/wifi/OUIRegistry.hpp"
#include "core/wifi/RadioEnums.hpp"
#include "core/wifi/ViewModes.hpp"
#include "core/wifi/WiFiPlatform.hpp"
