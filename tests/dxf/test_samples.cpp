#include "fixtures.h"
#include <gtest/gtest.h>
