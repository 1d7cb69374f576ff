package com.tolvane.vexoquorbit;

/**
 * The way back from the maker's plug-in to the game: the plug-in calls {@link #post} with the
 * receiver object and handler method that the game registered for a callback
 * (subscribeHostCallBackFunctions) and the callback's payload, from whatever thread it is on.
 * The native side queues the message for the game's main thread, where the handler runs at
 * the start of the next frame; a message for a receiver and method the game never registered
 * is refused there and logged.
 */
public final class PluginMessages {
  private PluginMessages() {}

  /** Bound by the game's native library when MainActivity starts the bridge. */
  public static native void post(String receiver, String method, String payload);
}
