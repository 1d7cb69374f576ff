// What the plug-in's test double received and answered, for the JVM tests to read back, and
// the tests' levers on it: a failing method, callbacks fired from a Java thread.
package com.tolvane.adplugin;

import com.tolvane.vexoquorbit.PluginMessages;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class CallRecord {
  private CallRecord() {}

  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> failing = new HashMap<>();
  private static final Map<Integer, String[]> subscribed = new HashMap<>();
  private static boolean quiet = false;
  private static boolean neutral = false;
  private static int answers = 0;

  // Answers vary call by call and cover the ends of each range.
  private static final int[] INTS = {1, 0, Integer.MAX_VALUE, Integer.MIN_VALUE, -77};
  private static final long[] LONGS = {(1L << 40) + 5, -1L, Long.MAX_VALUE, Long.MIN_VALUE, 0L};

  public static synchronized void call(String op, Object... args) {
    record(op, args, null);
  }

  public static synchronized int answerInt(String op, Object... args) {
    int answer = neutral ? 0 : INTS[answers++ % INTS.length];
    record(op, args, Integer.toString(answer));
    return answer;
  }

  public static synchronized long answerLong(String op, Object... args) {
    long answer = neutral ? 0 : LONGS[answers++ % LONGS.length];
    record(op, args, Long.toString(answer));
    return answer;
  }

  public static synchronized String answerString(String op, Object... args) {
    String answer = neutral ? "" : "answer " + (answers++) + " \u2019\uD83C\uDF6A\0 end";
    record(op, args, json(answer));
    return answer;
  }

  // The calls since the last take, as a JSON array of {"op", "args", "result"}.
  public static synchronized String takeCalls() {
    String out = "[" + String.join(",", calls) + "]";
    calls.clear();
    return out;
  }

  // The next call of `op` throws an IllegalStateException with `message`.
  public static synchronized void failNext(String op, String message) {
    failing.put(op, message);
  }

  // Benchmarks: answer without writing anything down.
  public static synchronized void quiet(int on) {
    quiet = on != 0;
  }

  // Answer 0 and empty text, as a plug-in with nothing to offer would.
  public static synchronized void neutral(int on) {
    neutral = on != 0;
  }

  // From a new Java thread, `count` times: the callback registered under `id` with `payload`.
  public static void fire(int id, String payload, int count) throws InterruptedException {
    String[] target;
    synchronized (CallRecord.class) {
      target = subscribed.get(id);
    }
    if (target == null) throw new IllegalStateException("nothing registered for callback " + id);
    fireAt(target[0], target[1], payload, count);
  }

  // From a new Java thread, `count` times: a message for any receiver, registered or not.
  public static void fireAt(String receiver, String method, String payload, int count) throws InterruptedException {
    Thread thread = new Thread(() -> {
      for (int i = 0; i < count; ++i) PluginMessages.post(receiver, method, count == 1 ? payload : payload + i);
    }, "plug-in callbacks");
    thread.start();
    thread.join();
  }

  private static void record(String op, Object[] args, String result) {
    if (op.equals("subscribeHostCallBackFunctions"))
      subscribed.put((Integer) args[0], new String[] {(String) args[1], (String) args[2]});
    if (!quiet) {
      StringBuilder entry = new StringBuilder("{\"op\":").append(json(op)).append(",\"args\":[");
      for (int i = 0; i < args.length; ++i) entry.append(i == 0 ? "" : ",").append(json(args[i]));
      entry.append("]");
      if (result != null) entry.append(",\"result\":").append(result);
      calls.add(entry.append("}").toString());
    }
    String message = failing.remove(op);
    if (message != null) throw new IllegalStateException(message);
  }

  private static String json(Object value) {
    if (value == null) return "null";
    if (value instanceof String[]) {
      StringBuilder out = new StringBuilder("[");
      String[] items = (String[]) value;
      for (int i = 0; i < items.length; ++i) out.append(i == 0 ? "" : ",").append(json(items[i]));
      return out.append("]").toString();
    }
    if (!(value instanceof String)) return value.toString();
    // Everything outside printable ASCII as \\u escapes, so the record itself crosses intact.
    StringBuilder out = new StringBuilder("\"");
    for (char c : ((String) value).toCharArray()) {
      if (c == '"' || c == '\\') out.append('\\').append(c);
      else if (c >= 0x20 && c < 0x7f) out.append(c);
      else out.append(String.format("\\u%04x", (int) c));
    }
    return out.append("\"").toString();
  }
}
