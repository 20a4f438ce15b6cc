// Owning handles for what GLib hands out (objects, errors, strings, variants, byte buffers, hash
// tables) and the one way a GError becomes text, so that no exit path frees by hand or forgets
// to. Any thread.
// Header only: the platform stand-ins that speak GIO use it too.
#pragma once

#include <glib-object.h>

#include <memory>
#include <string>
#include <string_view>

namespace quvo::shell::gtk {

struct ObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
// A GObject reference of ours (GDBusConnection, WebKitURISchemeResponse, GdkPixbuf, ...).
template <typename T>
using Owned = std::unique_ptr<T, ObjectUnref>;

struct CharsFree {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedChars = std::unique_ptr<gchar, CharsFree>;

struct VariantUnref {
  void operator()(GVariant* value) const { g_variant_unref(value); }
};
using OwnedVariant = std::unique_ptr<GVariant, VariantUnref>;

struct BytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using OwnedBytes = std::unique_ptr<GBytes, BytesUnref>;

struct HashTableUnref {
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using OwnedTable = std::unique_ptr<GHashTable, HashTableUnref>;

// The error's message, or `fallback` where there is no error.
inline std::string error_text(const GError* error, std::string_view fallback = "unknown error") {
  return error && error->message ? std::string(error->message) : std::string(fallback);
}

// A GError out-parameter that frees what it receives: `call(..., error.out())`.
class OwnedError {
 public:
  OwnedError() = default;
  // Takes an error made here (g_error_new) to hand to a callee that copies it.
  explicit OwnedError(GError* error) : error_(error) {}
  OwnedError(const OwnedError&) = delete;
  OwnedError& operator=(const OwnedError&) = delete;
  ~OwnedError() { g_clear_error(&error_); }

  // Clears an earlier error first, so one handle serves several calls in turn.
  GError** out() {
    g_clear_error(&error_);
    return &error_;
  }
  const GError* get() const { return error_; }
  explicit operator bool() const { return error_ != nullptr; }
  std::string text(std::string_view fallback = "unknown error") const {
    return error_text(error_, fallback);
  }

 private:
  GError* error_ = nullptr;
};

}  // namespace quvo::shell::gtk
