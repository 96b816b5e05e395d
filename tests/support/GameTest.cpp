/*
 * Starts the game under the driver, brings it to the home screen and gives tests ways to wait, tap
 * and read what is shown. The launch variants build on one another: launchVeteran fills in a save,
 * launchWith writes it, and launch starts the app and steps until home stands.
 */
#include "support/GameTest.h"

#include "drive/VeteranSave.h"
#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"

namespace support {

void GameTest::launch() {
    game.emplace(options, date);
    stepUntil([] { return framework::Framework::scene().is(framework::GameScene::HOME); });
    step(2);
}

void GameTest::launchWith(const nlohmann::json& fields) {
    // This first game only writes the fields; launch replaces it with another on the same folder,
    // which then starts from them.
    game.emplace(options, date);
    for (const auto& field : fields.items()) game->set(field.key(), field.value());
    launch();
}

void GameTest::launchVeteran(const nlohmann::json& fields) {
    nlohmann::json save = drive::veteranSave();
    save.update(fields);
    launchWith(save);
}

void GameTest::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is tested before the limit, so it may still come true on the last frame.
        if (frame == mostFrames) throw std::runtime_error("waited in vain");
        step();
    }
}

void GameTest::waitFor(std::string_view path, int mostFrames) {
    SCOPED_TRACE(path);
    EXPECT_NO_THROW(stepUntil([&] { return shows(path); }, mostFrames));
}

void GameTest::tap(std::string_view path, int frames) {
    game->tap(path);
    step(frames);
}

void GameTest::back() {
    game->key("back", true);
    game->key("back", false);
}

std::string GameTest::textOf(std::string_view path) {
    const auto node = drive::findNode(path);
    const auto* field = node ? dynamic_cast<engine::TextField*>(node->object.get()) : nullptr;
    if (!field) throw std::invalid_argument("no text on the screen is called " + std::string(path));
    return field->text();
}

int GameTest::frameOf(std::string_view path) {
    const auto node = drive::findNode(path);
    // A node that is not a clip throws std::bad_cast instead of passing for one that is not shown.
    return node ? dynamic_cast<engine::Clip&>(*node->object).currentFrame() : 0;
}

}  // namespace support
