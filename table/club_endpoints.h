#pragma once

#include "data/extra_settings.h"
#include "data/settings.h"
#include "online/service_endpoints.h"

namespace kirra {

// The club service's addresses as configured: records and statistics from Kirra.ini, the others
// from Kirra2.ini. (The switch --service URL stands for endpointsUnder(URL) instead.)
ServiceEndpoints configuredEndpoints(const Settings& settings, const ExtraSettings& extra);

}  // namespace kirra
