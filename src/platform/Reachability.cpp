#include "platform/Reachability.h"

Reachability::~Reachability() = default;
