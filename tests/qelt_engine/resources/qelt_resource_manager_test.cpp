/*
 * Drives the texture registry of a running headless engine through its whole life: start-up,
 * lookup by name, loading and unloading by group, failure, clearing and restart. The tests write
 * their pictures into the program folder, start the engine with a TEXTURES table, then act through
 * ResourceManager and the handles it returns. Effects are read from the handles, their reference
 * counts, the log and the back end's count of live textures. That count is 1 after a start, for
 * the built-in default texture, so a texture loaded on demand shows as one more.
 */
#include "qelt_engine/resources/qelt_resource_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qelt_engine/core/qelt_core.h"
#include "qelt_engine/resources/qelt_sprite.h"
#include "tests/qelt_engine/resources/engine_data_test.h"

namespace qelt_engine {
namespace {

class ResourceManagerTest : public qelt_test::EngineDataTest {};

// Lua reads each doubled backslash as one, so the entries name level\a.png while the tests write
// level/a.png. One group is the number 100 and one the string "100"; both must end up in the same
// group. The entry other shares its file with level_a but stays a texture of its own, which shows
// that groups load by entry and not by file.
const char* const kTextures = R"(
  TEXTURES = {
    level_a = { file = "level\\a.png", group = 100 },
    level_b = { file = "level\\b.png", group = "100" },
    loose = { file = "loose.png" },
    empty_group = { file = "loose.png", group = "" },
    other = { file = "level\\a.png", group = "other" },
  })";

TEST_F(ResourceManagerTest, GroupNamedByANumberLoadsAndUnloadsAsAUnit) {
  WritePicture("level/a.png", 300, 200);
  WritePicture("level/b.png", 8, 8);
  WritePicture("loose.png", 4, 4);
  Start(kTextures);

  // Created at start-up, loaded only on demand: the default texture is the one live texture.
  EXPECT_EQ(hge_->live_textures(), 1);
  const TextureHandle a = ResourceManager::FindTexture("level_a");
  const TextureHandle b = ResourceManager::FindTexture("level_b");
  const TextureHandle other = ResourceManager::FindTexture("other");
  ASSERT_TRUE(a && b && other);
  EXPECT_EQ(a->GetGroup(), "100");
  EXPECT_EQ(b->GetGroup(), "100");
  EXPECT_EQ(ResourceManager::Find("loose")->GetGroup(), "default_group");
  EXPECT_EQ(ResourceManager::Find("empty_group")->GetGroup(), "default_group");
  EXPECT_FALSE(a->IsLoaded());
  EXPECT_EQ(a->GetWidth(), 0);

  ResourceManager::LoadGroup("100");
  EXPECT_TRUE(a->IsLoaded());
  EXPECT_TRUE(b->IsLoaded());
  EXPECT_FALSE(other->IsLoaded());
  EXPECT_FALSE(ResourceManager::Find("loose")->IsLoaded());
  // The default texture plus level_a and level_b.
  EXPECT_EQ(hge_->live_textures(), 3);
  EXPECT_EQ(a->GetImageWidth(), 300);
  EXPECT_EQ(a->GetImageHeight(), 200);
  // The texture may be larger than the picture it holds, so its size is only bounded from below,
  // while the image size is exact.
  EXPECT_GE(a->GetWidth(), 300);
  EXPECT_GE(a->GetHeight(), 200);
  EXPECT_NE(a->GetHandle(), 0u);

  ResourceManager::UnloadGroup("100");
  EXPECT_FALSE(a->IsLoaded());
  EXPECT_FALSE(b->IsLoaded());
  EXPECT_EQ(a->GetHandle(), 0u);
  EXPECT_EQ(a->GetImageWidth(), 300) << "unloading keeps the sizes";
  EXPECT_EQ(hge_->live_textures(), 1);

  // An unknown group is no error: nothing is loaded or freed and, unlike a failed lookup by name,
  // nothing is logged.
  ResourceManager::LoadGroup("no such group");
  ResourceManager::UnloadGroup("no such group");
  EXPECT_EQ(hge_->live_textures(), 1);
  EXPECT_TRUE(hge_->log_lines().empty());
}

TEST_F(ResourceManagerTest, ATextureIsDecodedOnceHoweverManySpritesUseIt) {
  WritePicture("level/a.png", 64, 64);
  Start(std::string(kTextures) + R"(
    IMAGES = {
      one = { tex = "level_a", x = 0, y = 0, w = 8, h = 8, hot_spot = { 0, 0 } },
      two = { tex = "level_a", x = 8, y = 0, w = 8, h = 8, hot_spot = { 0, 0 } },
    })");
  const TextureHandle a = ResourceManager::FindTexture("level_a");
  EXPECT_EQ(a->GetReferenceCount(), 2) << "the registry's count and this handle";
  {
    std::vector<SpriteHandle> sprites;
    // Even indices take "two" and odd ones "one"; both entries name level_a, so all five sprites
    // hold the same texture.
    for (int i = 0; i < 5; ++i) sprites.push_back(Sprite::LoadImage(i % 2 ? "one" : "two", true));
    Sprite copy = *sprites[0];
    EXPECT_EQ(hge_->live_textures(), 2);
    // The registry and a make 2, the five sprites add 5 and the copy adds 1, which gives 8.
    EXPECT_EQ(a->GetReferenceCount(), 2 + 5 + 1);
    ResourceManager::LoadGroup("100");
    EXPECT_TRUE(a->Load());
    EXPECT_EQ(hge_->live_textures(), 2) << "loading a loaded texture decodes nothing";
  }
  // The sprites and the copy gave back their references at the end of the block above.
  EXPECT_EQ(a->GetReferenceCount(), 2);
}

TEST_F(ResourceManagerTest, BuiltInTexturesAreTheNullAndTheTwoByTwoDefault) {
  // An empty engine file leaves only what the engine registers by itself.
  Start("");
  const TextureHandle null = ResourceManager::FindTexture("texture.null");
  const TextureHandle fallback = ResourceManager::FindTexture("texture.default");
  ASSERT_TRUE(null && fallback);
  EXPECT_EQ(null->GetGroup(), "engine_group");
  EXPECT_EQ(fallback->GetGroup(), "engine_group");
  EXPECT_FALSE(null->IsLoaded());
  EXPECT_EQ(null->GetHandle(), 0u);
  ASSERT_TRUE(fallback->IsLoaded());
  EXPECT_EQ(fallback->GetWidth(), 2);
  EXPECT_EQ(fallback->GetImageHeight(), 2);
  const std::uint32_t* pixels = fallback->Lock(true);
  ASSERT_NE(pixels, nullptr);
  // Rows are a texture width apart, not an image width. With a width of 2, pixels[pitch] is index
  // 2, the first pixel of the second row.
  const int pitch = fallback->GetWidth();
  EXPECT_EQ(pixels[0], 0xFFFF0000u);          // red
  EXPECT_EQ(pixels[1], 0xFF00FF00u);          // green
  EXPECT_EQ(pixels[pitch], 0xFF0000FFu);      // blue
  EXPECT_EQ(pixels[pitch + 1], 0xFFFFFFFFu);  // white
  fallback->Unlock();

  // Once unloaded it cannot be made again by loading its group.
  ResourceManager::UnloadGroup("engine_group");
  ResourceManager::LoadGroup("engine_group");
  EXPECT_FALSE(fallback->IsLoaded());
  EXPECT_EQ(fallback->Lock(true), nullptr);
}

TEST_F(ResourceManagerTest, FailedLookupsAndCreationsWriteTheirLineAndGiveNothing) {
  Start(kTextures);
  struct Case {
    std::function<ResourceHandle()> call;
    // Only a part of the expected log line: the texts stop after the source name, so the check
    // searches for them. Their spelling has to match the engine's messages letter for letter.
    std::string line;
  };
  const std::vector<Case> cases = {
      {[] { return ResourceManager::Find("nowhere"); },
       "| Error     | can't find resouce : nowhere. | at qelt_resource_manager:"},
      {[] { return ResourceManager::FindTexture("nowhere"); }, "can't find resouce : nowhere."},
      {[] { return ResourceManager::Create("texture", "level_a", "x"); },
       "| Error     | can't create resouce. already exist : level_a. | at qelt_resource_manager:"},
      {[] { return ResourceManager::Create("sound", "new", "x"); },
       "| Error     | can't create resouce. unkonwn type : sound. | at qelt_resource_manager:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    hge_->ClearLogLines();
    EXPECT_FALSE(c.call());
    // Exactly one line for each failure, so a caller's mistake is neither hidden nor reported
    // twice.
    ASSERT_EQ(hge_->log_lines().size(), 1u);
    EXPECT_NE(hge_->log_lines()[0].find(c.line), std::string::npos) << hge_->log_lines()[0];
  }
  EXPECT_EQ(ResourceManager::Find("level_a")->GetGroup(), "100") << "the first one stays";
  EXPECT_FALSE(ResourceManager::Find("new"));

  // The lookup of "new" just above has logged its own miss, so the log is emptied again.
  hge_->ClearLogLines();
  const TextureHandle fallback = ResourceManager::FindTextureOrDefault("nowhere");
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->GetName(), "texture.default");
  // Falling back to the default texture still reports the name that was not found.
  EXPECT_EQ(CountLogLines("can't find resouce : nowhere."), 1);

  hge_->ClearLogLines();
  // The second registration carries a null creator. Had it replaced the first one, the Create
  // below would have nothing to make a texture with.
  ResourceManager::RegisterType("texture", nullptr);
  EXPECT_EQ(CountLogLines("| Error     | resource type already registered : texture."), 1);
  EXPECT_TRUE(ResourceManager::Create("texture", "made_later", "x")) << "the creator is kept";
}

TEST_F(ResourceManagerTest, AMissingOrUndecodableFileLeavesTheTextureEmptyUntilItCanBeRead) {
  engine_.program().Write("broken.png", "these bytes are no picture");
  // Four ways to have no picture: no such file, bytes that do not decode, no file field, and an
  // entry that is no table. Each name is still registered, so lookups succeed and only loading
  // fails. The entry that is no table cannot name the group, which is why the loop also calls Load
  // on each texture.
  Start(R"(
    TEXTURES = {
      missing = { file = "nowhere.png", group = "bad" },
      broken = { file = "broken.png", group = "bad" },
      no_file = { group = "bad" },
      not_a_table = 7,
    }
    IMAGES = { on_missing = { tex = "missing", x = 0, y = 0, w = 10, h = 10, hot_spot = { 0, 0 } } })");
  ResourceManager::LoadGroup("bad");
  for (const char* name : {"missing", "broken", "no_file", "not_a_table"}) {
    SCOPED_TRACE(name);
    const TextureHandle t = ResourceManager::FindTexture(name);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Load());
    EXPECT_FALSE(t->IsLoaded());
    EXPECT_EQ(t->GetWidth(), 0);
  }
  EXPECT_EQ(hge_->live_textures(), 1);
  // Failed loads are silent. The message indexes the log only when the check fails, and then there
  // is a line to show.
  EXPECT_TRUE(hge_->log_lines().empty()) << hge_->log_lines()[0];

  // A sprite on it draws an untextured quad; once the file exists the next load succeeds.
  SpriteHandle sprite = Sprite::LoadImage("on_missing", true);
  auto quads = Drawn([&] { sprite->RenderEx(0, 0); });
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].tex, 0u);
  WritePicture("nowhere.png", 16, 16);
  // A failed load is not remembered: the same call that did nothing before now finds the file.
  ResourceManager::LoadGroup("bad");
  EXPECT_TRUE(ResourceManager::Find("missing")->IsLoaded());
  quads = Drawn([&] { sprite->RenderEx(0, 0); });
  EXPECT_NE(quads[0].tex, 0u) << "a sprite fetches its texture at every draw";
}

TEST_F(ResourceManagerTest, UnloadAndReloadActOnlyOnLoadedResources) {
  WritePicture("loose.png", 4, 4);
  Start(kTextures);
  const TextureHandle t = ResourceManager::FindTexture("loose");
  t->Unload();
  t->Reload();
  EXPECT_FALSE(t->IsLoaded()) << "reloading an unloaded texture leaves it unloaded";
  EXPECT_EQ(hge_->live_textures(), 1);
  ASSERT_TRUE(t->Load());
  t->Reload();
  EXPECT_TRUE(t->IsLoaded());
  // Still the default texture and this one. A reload that kept the old copy alive would give 3.
  EXPECT_EQ(hge_->live_textures(), 2);
}

TEST_F(ResourceManagerTest, ClearAndShutdownUnloadEverythingWhileHeldHandlesStayValid) {
  WritePicture("loose.png", 4, 4);
  Start(kTextures);
  TextureHandle held = ResourceManager::FindTexture("loose");
  ASSERT_TRUE(held->Load());
  ResourceManager::Clear();
  // Clear also frees the built-in default texture, so the count drops below its usual 1.
  EXPECT_EQ(hge_->live_textures(), 0);
  EXPECT_FALSE(held->IsLoaded());
  // The registry has let go of its reference, and held owns the last one.
  EXPECT_EQ(held->GetReferenceCount(), 1);
  EXPECT_FALSE(ResourceManager::Find("loose"));
  held.Release();

  // The engine starts again with its built-ins and TEXTURES, and its shutdown clears them.
  Core::ResetForTests();
  // The picture is still in the program folder from the first start. Start also fetches hge_
  // afresh, so the checks below use the new run's back end.
  Start(kTextures);
  EXPECT_TRUE(hge_->log_lines().empty());
  held = ResourceManager::FindTexture("loose");
  ASSERT_TRUE(held->Load());
  Core::Shutdown();
  EXPECT_FALSE(held->IsLoaded());
}

}  // namespace
}  // namespace qelt_engine
