#pragma once

#include <QString>

#include <stop_token>

// Lets one thread of this process start another without knowing it. An event stays set until one waiter takes it.

void SetNamedEvent(const QString& name);

/// False when `stop` ended the waiting.
bool WaitForNamedEvent(const QString& name, std::stop_token stop);
