#pragma once

#include "engine/engine.h"

/// The oldest versions whose saves are still accepted.
class KM_SO_VersionControl final : public Asset {
public:
    std::string lastStableGamedataVersion;
    std::string lastStableGlobalDataVersion;

    void Describe(Fields& fields) override;
    bool CheckGamedataVersion(const std::string& savedataVersionNumber) const;
    bool CheckGlobalDataVersion(const std::string& savedataVersionNumber) const;
};
