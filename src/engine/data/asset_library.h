#pragma once

#include "engine/data/asset.h"
#include "engine/data/json.h"

/// The part of the asset library that the loader and the content check use.
class AssetLibrary {
public:
    /// Makes the asset that a field describes in place. Null, after logging why, if that fails.
    static Asset* LoadInline(const Json& description, const std::string& source);
    /// The named assets of the data files that pass the test and whose names start so.
    static std::vector<Asset*> Matching(Assets::Test test, std::string_view prefix);
    /// Everything loaded or made so far, inline assets too.
    static std::vector<Asset*> Loaded();
};
