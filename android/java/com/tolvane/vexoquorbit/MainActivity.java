package com.tolvane.vexoquorbit;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;
import com.tolvane.adplugin.AdPlugIn;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import org.libsdl.app.SDLActivity;

/**
 * The host activity: SDL's activity running the game's native library, which reaches the
 * maker's plug-in (com.tolvane.adplugin.AdPlugIn) through the bridge that
 * {@link #nativeStartBridge} installs.
 */
public class MainActivity extends SDLActivity {
  private static final String TAG = "VexoQuorbit";

  @Override
  protected String[] getLibraries() {
    return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
  }

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    // SDL loads the native libraries here; the game's own thread starts later, once the
    // surface exists, so everything below happens before the game's first line runs.
    super.onCreate(savedInstanceState);
    if (mBrokenLibraries) return;
    try {
      long version = getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
      copyAssets("", new File(getFilesDir(), "assets"), version);
    } catch (IOException | PackageManager.NameNotFoundException e) {
      Log.e(TAG, "cannot unpack the game's assets", e);
    }
    // On this, the app's main thread: the native side keeps this class's loader, which
    // sees the plug-in's classes and PluginMessages, for every thread that calls later.
    nativeStartBridge();
  }

  /** Captures the JVM and this class's loader, binds PluginMessages.post, installs the bridge. */
  private static native void nativeStartBridge();

  // The three extra daily notifications the game schedules on the activity. The plug-in's
  // scheduler keeps one notification per id, so each slot takes an id of its own.
  public static void startNotification_1(int notificationID, int day, int hour, int minute, String strTitle,
                                         String strContent) {
    AdPlugIn.startNotification(notificationID + 1, day, hour, minute, strTitle, strContent);
  }

  public static void startNotification_2(int notificationID, int day, int hour, int minute, String strTitle,
                                         String strContent) {
    AdPlugIn.startNotification(notificationID + 2, day, hour, minute, strTitle, strContent);
  }

  public static void startNotification_3(int notificationID, int day, int hour, int minute, String strTitle,
                                         String strContent) {
    AdPlugIn.startNotification(notificationID + 3, day, hour, minute, strTitle, strContent);
  }

  // The game reads its assets as files: the APK's are unpacked into the app's private
  // storage on the first start after each install or update.
  private void copyAssets(String path, File target, long version) throws IOException {
    AssetManager assets = getAssets();
    File stamp = new File(target, ".version");
    if (path.isEmpty() && stamp.exists() && stamp.lastModified() == version) return;
    String[] children = assets.list(path);
    if (children != null && children.length > 0) {
      target.mkdirs();
      for (String child : children) copyAssets(path.isEmpty() ? child : path + "/" + child, new File(target, child), version);
    } else {
      try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
        byte[] buffer = new byte[64 * 1024];
        for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
      }
    }
    if (path.isEmpty()) {
      stamp.createNewFile();
      stamp.setLastModified(version);
    }
  }
}
