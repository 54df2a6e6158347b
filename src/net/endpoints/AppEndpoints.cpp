/*
 * Lists the fields of the health and version records, which sending and reading go by.
 */
#include "net/endpoints/AppEndpoints.h"

namespace AppRequestTypes {
FIELDS(Versionget, platform, version);
} // namespace AppRequestTypes

namespace AppResponseTypes {
FIELDS(Health, dbTime);
FIELDS(Versionget, abVer, resourceVersionHash, applyUrl, applys3Url);
} // namespace AppResponseTypes
