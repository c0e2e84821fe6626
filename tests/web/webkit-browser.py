#!/usr/bin/python3
# A WebKitGTK browser for WebKitWebDriver that keeps its profile in a folder, as a player's
# browser does. MiniBrowser under automation always runs an ephemeral session, so a test that
# kills the browser and starts it again on the same storage needs this one.
#   webkit-browser.py --automation --profile=DIR
# WebKitWebDriver starts it (webkitgtk:browserOptions binary/args) and drives its windows.
import argparse
import os
import signal
import sys

import gi

gi.require_version('Gtk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument('--automation', action='store_true')
parser.add_argument('--profile', required=True, help='folder for the storage, caches and service workers')
parser.add_argument('--autoplay-policy', default='allow')  # MiniBrowser's option, accepted so both take one list
options, _ = parser.parse_known_args()

profile = os.path.abspath(options.profile)
manager = WebKit2.WebsiteDataManager(
    base_data_directory=os.path.join(profile, 'data'),
    base_cache_directory=os.path.join(profile, 'cache'))
context = WebKit2.WebContext(website_data_manager=manager)
context.set_automation_allowed(options.automation)

windows = []


def open_window(_session=None):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=options.automation)
    settings = view.get_settings()
    settings.set_enable_developer_extras(True)
    settings.set_media_playback_requires_user_gesture(False)
    window = Gtk.Window()
    window.set_default_size(540, 960)
    window.add(view)
    window.show_all()
    windows.append(window)

    def closed(*_):
        windows.remove(window)
        window.destroy()
        if not windows and not options.automation:
            Gtk.main_quit()
    view.connect('close', closed)
    return view


def automation_started(_context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name('MiniBrowser')
    info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
    session.set_application_info(info)
    session.connect('create-web-view', open_window)


context.connect('automation-started', automation_started)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: Gtk.main_quit() or False)
if not options.automation:
    open_window().load_uri(sys.argv[-1])
Gtk.main()
