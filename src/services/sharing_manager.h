/*
 * Shares a text, alone or with a screenshot; the screenshot has one fixed file name, so each new
 * picture takes the place of the last one.
 */
#pragma once

#include "core/framework/singleton.h"

class RenderTexture;

class SharingManager final : public MonoSingleton<SharingManager> {
public:
    /// In the player's data folder.
    static constexpr const char* VelmoorShareScreenshot = "VelmoorShareScreenshot.png";
    static constexpr const char* SharingAndroidLink = "";
    static constexpr const char* SharingIOSLink = "";

    void ShareText(const std::string& shareText);
    void ShareScreenshotAndText(const std::string& shareText, RenderTexture& renderTexture);
};
