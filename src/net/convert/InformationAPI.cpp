/*
 * Sends a read report for one notice id through the network queue, without registering a callback.
 */
#include "net/convert/InformationAPI.h"

#include "net/NetworkQueueManager.h"
#include "net/Platform.h"
#include "net/endpoints/InformationEndpoints.h"

void InformationAPI::Request_Read(int id) {
    NetworkQueueManager::Request(InformationRequest::Read({.platform = Platform::Get(), .informationIds = {id}}));
}
