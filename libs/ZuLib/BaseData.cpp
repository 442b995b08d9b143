#include "BaseData.h"
