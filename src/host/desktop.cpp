/*
 * Reaches the Linux desktop for notifications, the browser, the screen saver and the pictures
 * folder. Notifications go over the D-Bus session bus without waiting for a reply, and a failure
 * there passes silently, since the caller gets no result.
 */
#include "host/desktop.h"

#include <SDL.h>
#include <dbus/dbus.h>

#include <cstdlib>

#include "base/files.h"

namespace host::desktop {
namespace {

constexpr const char* kNotifications = "org.freedesktop.Notifications";

std::string environment(const char* name, const std::string& otherwise = {}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value ? value : otherwise;
}

// The Notify call has a fixed signature, so an array without elements must still be there with its
// element type.
void appendEmptyArray(DBusMessageIter& arguments, const char* elementType) {
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &array);
    dbus_message_iter_close_container(&arguments, &array);
}

void appendSoundHint(DBusMessageIter& arguments, const char* sound) {
    const char* key = "sound-name";
    DBusMessageIter hints;
    DBusMessageIter entry;
    DBusMessageIter value;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    // Hints map a string to a variant, so the sound's name is wrapped in one of type "s".
    // Containers are closed from the inside out, each before its parent.
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &value);
    dbus_message_iter_append_basic(&value, DBUS_TYPE_STRING, &sound);
    dbus_message_iter_close_container(&entry, &value);
    dbus_message_iter_close_container(&hints, &entry);
    dbus_message_iter_close_container(&arguments, &hints);
}

DBusMessage* newNotification(const char* body, const char* sound) {
    const char* title = "Zolvary";
    const char* noIcon = "";
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t usualTimeout = -1;

    DBusMessage* call =
        dbus_message_new_method_call(kNotifications, "/org/freedesktop/Notifications", kNotifications, "Notify");
    // The order is that of Notify: application name, id to replace, icon, summary, body. The title
    // serves as both name and summary. libdbus reads the values through pointers, and the list
    // must end with DBUS_TYPE_INVALID.
    dbus_message_append_args(call, DBUS_TYPE_STRING, &title, DBUS_TYPE_UINT32, &replacesNone, DBUS_TYPE_STRING, &noIcon,
                             DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
    DBusMessageIter arguments;
    // Goes on after the arguments already there; actions, hints and timeout must follow in this
    // order.
    dbus_message_iter_init_append(call, &arguments);
    appendEmptyArray(arguments, "s");  // actions
    if (*sound) {
        appendSoundHint(arguments, sound);
    } else {
        appendEmptyArray(arguments, "{sv}");  // hints
    }
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualTimeout);
    dbus_message_set_no_reply(call, true);
    return call;
}

}  // namespace

void notify(std::string_view text, std::string_view sound) {
    // A view need not end in a zero byte, which the C calls rely on.
    const std::string body(text);
    const std::string soundName(sound);
    // libdbus accepts only valid UTF-8 in strings, so other text is dropped before a message is
    // built.
    if (!dbus_validate_utf8(body.c_str(), nullptr) || !dbus_validate_utf8(soundName.c_str(), nullptr)) return;
    DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, nullptr);
    if (!bus) return;

    // A connection from dbus_bus_get would otherwise end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, false);
    DBusMessage* call = newNotification(body.c_str(), soundName.c_str());
    dbus_connection_send(bus, call, nullptr);
    // Nothing here runs the connection's loop, so the message is written out now.
    dbus_connection_flush(bus);
    dbus_message_unref(call);
    // The connection is shared within the process: give up the reference, but don't close it.
    dbus_connection_unref(bus);
}

void openInBrowser(const std::string& url) { SDL_OpenURL(url.c_str()); }

void keepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string picturesFolder() {
    const std::string home = environment("HOME");
    // Without a home there is no folder to name, and the result is empty.
    if (home.empty()) return {};

    // The folder's name depends on the desktop's language.
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"$HOME";
    const std::string config = environment("XDG_CONFIG_HOME", home + "/.config");
    const std::string folders = base::readFile(config + "/user-dirs.dirs").value_or("");
    const std::size_t entry = folders.find(kEntry);
    // Also the way out when the file is missing or the entry doesn't start with $HOME.
    if (entry == std::string::npos) return home + "/Pictures";
    const std::size_t start = entry + kEntry.size();
    // Takes what stands between $HOME and the closing quote: with /home/me and "$HOME/Bilder", the
    // result is /home/me/Bilder.
    return home + folders.substr(start, folders.find('"', start) - start);
}

}  // namespace host::desktop
