#pragma once

namespace InformationAPI {

/// Reports a notice as read. Nothing waits for the answer, and a failure shows nothing.
void Request_Read(int id);

} // namespace InformationAPI
