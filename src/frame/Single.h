#pragma once
#include <string>
// Lazily created singletons: the first read makes the one instance, which is never replaced.

namespace Quorbit {

template <class T>
class Single {
 public:
  static T& m_Instance() {
    static T instance;
    return instance;
  }
};

template <class T>
class BaseManager : public Single<T> {
 public:
  virtual ~BaseManager() = default;
  bool m_IsInit = false;

  virtual void Init() { m_IsInit = true; }
  virtual void Update(float /*SecTime*/) {}
  virtual bool Exit() { return true; }
  virtual void ParseText(const std::string& /*textName*/) {}
  bool CheckIsInit() const { return m_IsInit; }
};

}  // namespace Quorbit
