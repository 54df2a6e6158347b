/*
 * Expands FIELDS for TestPiece, whose own methods are inline.
 */
#include "room/TestPiece.h"

FIELDS(TestPiece);
