#include "support/FakeDesktop.h"

void FakeReachability::report(bool online)
{
    emit reported(online);
}

void FakeReachability::wake()
{
    emit woke();
}
