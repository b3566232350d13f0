/*
 * Turns a packed bundle file into an object that can spawn copies of the game object templates
 * stored in it. Loading checks the optional checksum, decodes the bytes, parses the entries' JSON
 * and hands the finished bundle to ContentBundleRegistry, which owns it from then on. Instantiate
 * builds a template from its JSON when it is first needed, keeps it for later calls and copies it,
 * remembering the copies through Refs so that Unload can destroy them on request. Unload ends by
 * having the registry delete the bundle, so raw pointers to it are invalid afterwards.
 */
#include "engine/bundles/ContentBundle.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/ContentBundleRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Md5.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateReader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

bool IsMd5Hex(std::string_view text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           // isxdigit takes an int in the unsigned char range, so a possibly negative char is cast
           // before the call.
           return std::isxdigit(static_cast<unsigned char>(c));
         });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Returns null so that a failed check in LoadFromFile can log and leave in one statement.
ContentBundle* Refuse(const std::filesystem::path& file, const std::string& reason) {
  Log::Error("[Bundles] " + file.string() + ": " + reason);
  return nullptr;
}

}  // namespace

ContentBundle::ContentBundle(std::filesystem::path bundleFile, std::string bundleName,
                             std::map<std::string, Entry, std::less<>> bundleEntries)
    : file(std::move(bundleFile)), name(std::move(bundleName)), entries(std::move(bundleEntries)) {}

ContentBundle* ContentBundle::LoadFromFile(const std::filesystem::path& file,
                                           std::string_view md5Hex) {
  if (!md5Hex.empty() && !IsMd5Hex(md5Hex))
    return Refuse(file, "'" + std::string(md5Hex) + "' is not an MD5 checksum");
  if (!Files::Exists(file)) return Refuse(file, "no such bundle file");
  auto bytes = Files::ReadAllBytes(file);
  if (!bytes) return Refuse(file, "cannot be read");
  if (!md5Hex.empty()) {
    std::string actual = Md5::Hex(*bytes);
    // Only the caller's text is lowered, so a checksum written with A-F matches the same digest
    // written with a-f.
    if (actual != Lower(md5Hex))
      return Refuse(file,
                    "checksum " + actual + " does not match the expected " + std::string(md5Hex));
  }
  std::string error;
  auto content = BundleFile::Decode(*bytes, error);
  if (!content) return Refuse(file, error);
  if (Find(content->name))
    return Refuse(file, "a bundle named '" + content->name + "' is already loaded");
  // Filled locally: when a later entry fails to parse, the ones already parsed are dropped with it
  // and the registry is left untouched.
  std::map<std::string, Entry, std::less<>> entries;
  for (BundleEntry& entry : content->entries) {
    Entry& parsed = entries[entry.name];
    JsonResult result = JsonRecord::Parse(entry.text, parsed.document);
    if (!result.ok) return Refuse(file, "entry '" + entry.name + "': " + result.error);
  }
  // The constructor is private and out of make_unique's reach, hence the plain new, owned at once
  // by the unique_ptr.
  std::unique_ptr<ContentBundle> bundle(
      new ContentBundle(file, std::move(content->name), std::move(entries)));
  return ContentBundleRegistry::Current().Add(std::move(bundle));
}

std::vector<ContentBundle*> ContentBundle::GetAllLoadedBundles() {
  return ContentBundleRegistry::Current().All();
}

ContentBundle* ContentBundle::Find(std::string_view bundleName) {
  for (ContentBundle* bundle : GetAllLoadedBundles()) {
    if (bundle->name == bundleName) return bundle;
  }
  return nullptr;
}

void ContentBundle::UnloadAllBundles(bool unloadAllObjects) {
  // The loop runs over a copy of the list, because Unload removes the bundle from the registry's
  // own one.
  for (ContentBundle* bundle : GetAllLoadedBundles()) bundle->Unload(unloadAllObjects);
}

std::vector<std::string> ContentBundle::GetEntryNames() const {
  std::vector<std::string> names;
  for (const auto& [entryName, entry] : entries) names.push_back(entryName);
  return names;
}

bool ContentBundle::Contains(std::string_view entry) const { return entries.contains(entry); }

GameObject* ContentBundle::Instantiate(std::string_view entryName, Transform* parent) {
  auto it = entries.find(entryName);
  if (it == entries.end()) {
    Log::Error("[Bundles] bundle '" + name + "' has no entry '" + std::string(entryName) + "'");
    return nullptr;
  }
  // None before the first use, and again if the template object has been destroyed since; both
  // cases build it from the document.
  GameObject* source = it->second.built.Get();
  if (!source) {
    Resources::RegisterBuiltInComponents();
    std::string error;
    TemplateReader reader(file, Engine::Require().GetDormantScene());
    source = reader.Read(it->second.document, error);
    if (!source) {
      Log::Error("[Bundles] " + name + "/" + it->first + ": " + error);
      return nullptr;
    }
    it->second.built = source;
  }
  // Drops copies that no longer exist, so the list follows the living ones: with three made and
  // two destroyed, one is left before the new copy is added.
  std::erase_if(instances, [](const Ref<GameObject>& instance) { return !instance; });
  // Qualified because the member of the same name hides the free function.
  GameObject* copy = ::engine::Instantiate(source, parent);
  if (copy) instances.emplace_back(copy);
  return copy;
}

void ContentBundle::Unload(bool unloadAllObjects) {
  for (auto& [entryName, entry] : entries) {
    // Entries that were not instantiated have no template to destroy.
    if (GameObject* built = entry.built.Get()) DestroyImmediate(built);
  }
  if (unloadAllObjects) {
    for (const Ref<GameObject>& instance : instances) Destroy(instance);
  }
  // Deletes this bundle: nothing may touch a member after it.
  ContentBundleRegistry::Current().Remove(this);
}

}  // namespace engine
