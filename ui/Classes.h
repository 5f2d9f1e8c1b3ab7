#pragma once
// The framework's object model: every object derives from TObject; a
// TComponent may own other components and destroys them with itself, the
// last created first; an event is a callable that receives its Sender.
#include <functional>
#include <string>
#include <vector>

namespace ui {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 protected:
  // Destroys the owned components, the last created first. Subclasses that
  // must outlive their components' destruction call it early.
  void DestroyComponents() noexcept;

 private:
  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;  // owned, in order of creation
};

}  // namespace ui
