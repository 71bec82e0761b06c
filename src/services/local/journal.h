#pragma once

#include <string>

class Json;

/// Where the local services leave what a real one would send: "Services/<name>" in the player's data folder.
std::string ServiceFilePath(const std::string& name);

/// Adds one dated line of JSON. A journal that has grown large is set aside for a new one, replacing the one before.
void AppendToJournal(const std::string& name, Json entry);
