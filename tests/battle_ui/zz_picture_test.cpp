/*
 * Draws the theme gallery, a panel of mixed text and images and a small 3D scene offscreen, and
 * writes four pictures for a person to look at. The test itself asserts nothing; it prints
 * timings, draw calls and labels that do not fit. Its steps build on each other, since each shot
 * shows what the earlier input and scene changes left behind.
 */
#include <chrono>
#include <fstream>
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scenes.h"
#include "ui_test.h"
struct Picture : UiTest {
    Picture() {
        options.size = {1600, 900};
        options.display = ApplicationOptions::Display::Offscreen;
    }
    static double Ms() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // The time covers the screenshot alone, as encoding and writing come after the print. The
    // folder must already exist, because ofstream creates none.
    void Shot(std::string n) {
        double t = Ms();
        auto p = Service<Renderer>().Screenshot();
        printf("shot %.0f ms, %d calls\n", Ms() - t, Service<Renderer>().DrawCalls());
        std::ofstream("/tmp/w2/" + n + ".png") << EncodePng(p);
    }
};
TEST_F(Picture, Gallery) {
    Scenes::Load("ThemeGallery");
    Step(40);
    canvas = World::Find("Canvas");
    Shot("a");
    for (auto l : canvas->GetComponentsInChildren<Label>())
        if (l->Overflows() || l->MissingGlyphs()) printf("over %s\n", l->Path().c_str());
    double t = Ms();
    Step(10000);
    // Milliseconds over 10000 steps, times 1000 for microseconds, comes to a division by 10: 500
    // ms would be 50 us a frame.
    printf("idle frame %.2f us\n", (Ms() - t) / 10);
    Click("Controls/Field");
    Post(InputEvents::Text{" the Third of Ossuary Lane"});
    Hold(Key::LeftShift, true);
    for (int i = 0; i < 4; ++i) Hit(Key::Left);
    Hold(Key::LeftShift, false);
    // Sorting order 5 is meant to lift this canvas over the gallery. The long label mixes nested
    // tags, a sprite and several scripts in one wrapped text.
    Make(R"({"name":"Top","components":{"Canvas":{"sortingOrder":5}},"children":[
      {"name":"T","rect":{"anchor":"right","position":[0,100],"size":[700,420]},"color":"panel","children":[
      {"name":"L","rect":{"anchor":"stretch","margins":[20,130,20,10]},"label":{"align":"TopLeft","size":30},"text":"Plain <b>bold <i>both</i></b> <color=magenta>magenta <color=orange>orange</color> back</color> <size=150%>big</size> <sprite name=\"Diamond\"> 25 → ★ Съешь ещё этих мягких булок. 亡者在黎明时分向灯笼同盟的村庄前进，<b>骨头</b>咯咯作响。 죽은 자들이 새벽에 마을을 향해 행진합니다."},
      {"name":"R","rect":{"anchor":"bottom-left","position":[20,20]},"sprite":"knob","image":{"fill":"Radial","fillAmount":0.65}},
      {"name":"O","rect":{"anchor":"bottom-left","position":[140,20]},"sprite":"Diamond","image":{"outlineWidth":4,"outlineColor":"gold"}},
      {"name":"Ti","rect":{"anchor":"bottom-left","position":[260,20],"size":[150,100]},"sprite":"Diamond","image":{"mode":"Tiled","borderScale":0.4}},
      {"name":"Big","rect":{"anchor":"bottom-right","size":[280,140]},"text":"Vow9","color":"gold","label":{"font":"Title","size":110,"outlineWidth":6}}]}]})");
    Step(2);
    Shot("b");
    // Put away before the dropdown opens, so that the panel does not cover it in the next shot.
    World::Find("Top")->SetActive(false);
    Click("Controls/Dropdown");
    Hit(Key::Down);
    Shot("c");
    canvas->SetActive(false);
    // The camera looks down on the origin from a corner. The button's canvas is scaled by 0.01, so
    // 100 of its units span one world unit.
    Make(
        R"({"name":"W","children":[{"name":"Cam","position":[-6,8,-6],"rotation":[42,45,0],"components":{"Camera":{"background":"#406040"}}},
     {"name":"A","components":{"WorldLabel":{"text":"Billboard 12","height":1}}},
     {"name":"B","position":[0,0,-3],"rotation":[90,0,0],"components":{"WorldLabel":{"text":"Flat","height":2,"billboard":false}}},
     {"name":"C","scale":0.01,"position":[0,3,0],"extends":"ui/primary_button","text":"World","components":{"Canvas":{"space":"World","billboard":true}}}]})");
    Step();
    Shot("d");
}
