#include "net/endpoints/ProgressEndpoints.h"

namespace ADVRequestTypes {
FIELDS(Add, advId, stepCode);
} // namespace ADVRequestTypes

namespace TIPRequestTypes {
FIELDS(Add, tipId);
} // namespace TIPRequestTypes

namespace TUTORIALRequestTypes {
FIELDS(Add, stepCode);
} // namespace TUTORIALRequestTypes
