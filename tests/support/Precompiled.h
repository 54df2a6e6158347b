#pragma once

#include "../../src/Precompiled.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
