#include "comic/ComicDBManager.h"

void ComicDBManager::Prepare(ABResourceLoader&, const std::string&, const std::string&) { Unbuilt("comic tables"); }
void ComicDBManager::UpdatePrepare() {}
bool ComicDBManager::IsDonePrepare() const { return true; }
bool ComicDBManager::IsError() const { return true; }
