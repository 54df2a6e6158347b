#include "ui/widgets/ASyncImage.h"

FIELDS(ASyncImage);
