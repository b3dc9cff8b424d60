#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kestrix::platform {

// A value of a codec extension type (type bytes from 128), carried type-erased inside an
// EncodableValue. Copies share one immutable instance of the wrapped value.
class CustomEncodableValue {
 public:
  template <typename T>
  requires(!std::same_as<std::decay_t<T>, CustomEncodableValue>) explicit CustomEncodableValue(
      T value)
      : model_(std::make_shared<const Model<std::decay_t<T>>>(std::move(value))) {}

  // The dynamic type of the wrapped value.
  const std::type_info& type() const { return model_->type(); }

  template <typename T>
  bool holds() const {
    return type() == typeid(T);
  }

  // The wrapped value when it is a T, otherwise nullptr.
  template <typename T>
  const T* getIf() const {
    return holds<T>() ? &static_cast<const Model<T>&>(*model_).value : nullptr;
  }

  // Equal when both wrap equal values of one type; values of a type without operator==
  // are equal only to their own copies.
  friend bool operator==(const CustomEncodableValue& a, const CustomEncodableValue& b) {
    return a.model_ == b.model_ || a.model_->equals(*b.model_);
  }

 private:
  struct Concept {
    virtual ~Concept() = default;
    virtual const std::type_info& type() const = 0;
    virtual bool equals(const Concept& other) const = 0;
  };

  template <typename T>
  struct Model final : Concept {
    explicit Model(T v) : value(std::move(v)) {}
    const std::type_info& type() const override { return typeid(T); }
    bool equals(const Concept& other) const override {
      if constexpr (std::equality_comparable<T>) {
        return other.type() == typeid(T) && static_cast<const Model&>(other).value == value;
      } else {
        return this == &other;
      }
    }
    T value;
  };

  std::shared_ptr<const Concept> model_;
};

}  // namespace kestrix::platform
