#include "NumClass_4.h"
