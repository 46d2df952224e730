// A named, loadable thing in a named group (a texture), and the counted handle that keeps it alive.
//
// The count lives in the resource and is a plain int (main thread only). The resource is deleted,
// through its virtual destructor, when the last handle lets go; deleting does not unload, so
// whoever drops the last handle of a loaded resource unloads it first (ResourceManager::Clear
// does).
#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace qelt_engine {

namespace Lua {
class StackValue;
}

template <class T>
class BasicResourceHandle;

class Resource {
 public:
  Resource(const std::string& name, const std::string& group) : name_(name), group_(group) {}
  virtual ~Resource() = default;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  // Loaded already: true, nothing done. Otherwise DoLoad; a failed load may be tried again.
  virtual bool Load();
  virtual void Unload();
  // Only a loaded resource is loaded again; an unloaded one stays unloaded.
  virtual void Reload();
  // Takes the resource's TEXTURES (or other table) entry.
  virtual bool Configure(const Lua::StackValue& entry) = 0;

  bool IsLoaded() const { return loaded_ != 0; }
  const std::string& GetName() const { return name_; }
  const std::string& GetGroup() const { return group_; }
  const std::wstring& GetFile() const { return file_; }
  int GetReferenceCount() const { return references_; }

 protected:
  virtual bool DoLoad() = 0;
  virtual void DoUnload() = 0;

  void SetLoaded(bool loaded) { loaded_ = loaded ? 1 : 0; }
  void SetFile(const std::wstring& file) { file_ = file; }

 private:
  template <class T>
  friend class BasicResourceHandle;
  void AddReference() { ++references_; }
  void DropReference() {
    if (--references_ == 0) delete this;
  }

  int references_ = 0;
  int loaded_ = 0;
  std::string name_;
  std::string group_;
  std::wstring file_;
};

// A counted handle of a resource of class T (or empty). Copies count once more; dropping one
// counts down.
template <class T>
class BasicResourceHandle {
 public:
  BasicResourceHandle() = default;
  explicit BasicResourceHandle(T* resource) : resource_(resource) {
    if (resource_ != nullptr) resource_->AddReference();
  }
  BasicResourceHandle(const BasicResourceHandle& other) : BasicResourceHandle(other.resource_) {}
  BasicResourceHandle(BasicResourceHandle&& other) noexcept : resource_(other.resource_) {
    other.resource_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  BasicResourceHandle(const BasicResourceHandle<U>& other)  // NOLINT: a texture is a resource
      : BasicResourceHandle(other.get()) {}
  BasicResourceHandle& operator=(BasicResourceHandle other) noexcept {
    std::swap(resource_, other.resource_);
    return *this;
  }
  ~BasicResourceHandle() { Release(); }

  // Empties the handle, deleting the resource when this was its last handle.
  void Release() {
    T* resource = resource_;
    resource_ = nullptr;
    if (resource != nullptr) resource->DropReference();
  }

  T* get() const { return resource_; }
  T* operator->() const { return resource_; }
  T& operator*() const { return *resource_; }
  explicit operator bool() const { return resource_ != nullptr; }

 private:
  T* resource_ = nullptr;
};

template <class T, class U>
bool operator==(const BasicResourceHandle<T>& a, const BasicResourceHandle<U>& b) {
  return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
}
template <class T, class U>
bool operator!=(const BasicResourceHandle<T>& a, const BasicResourceHandle<U>& b) {
  return !(a == b);
}

using ResourceHandle = BasicResourceHandle<Resource>;

}  // namespace qelt_engine
