#pragma once

#include <functional>

namespace testhelpers
{
// Dispatches pending messages on this (the message) thread for about the given time.
void pumpMessages (int milliseconds);

// Dispatches messages until the condition holds or the time runs out; returns the condition.
bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMilliseconds);
} // namespace testhelpers
