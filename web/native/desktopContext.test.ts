// The desktop-context commands and the microphone permission, each refusing an answer of the wrong type.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { desktopContext, microphone } from "./index";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

type Wrapper = () => Promise<unknown>;

// Each wrapper, the command and arguments it sends, and a well-formed answer of that command.
const kTextCommands: [string, Wrapper, string, Record<string, unknown>, string][] = [
  ["captureScreen", () => desktopContext.captureScreen(), "capture_screen", {}, "iVBORw0KGgo="],
  ["getFocusedText", () => desktopContext.getFocusedText(), "get_focused_text", {}, "selected words"],
  ["getCalendarEvents", () => desktopContext.getCalendarEvents(2), "get_calendar_events", { days: 2 }, "[]"],
  ["getReminders", () => desktopContext.getReminders(), "get_reminders", {}, "[]"],
  ["readEmail", () => desktopContext.readEmail(5), "read_email", { count: 5 }, "[]"],
  [
    "getBatteryStatus",
    () => desktopContext.getBatteryStatus(),
    "get_battery_status",
    {},
    '{"charging":true,"percent":85,"time_remaining":"1:20"}',
  ],
  ["getFocusMode", () => desktopContext.getFocusMode(), "get_focus_mode", {}, '{"active":false,"mode":"none"}'],
];

describe("the desktop-context commands", () => {
  it.each(kTextCommands)("%s sends its command and resolves its JSON text unchanged", async (_, call, cmd, args, text) => {
    bridge = installFakeBridge();
    bridge.handle(cmd, () => text);
    await expect(call()).resolves.toBe(text);
    expect(bridge.calls).toEqual([{ cmd, args }]);
  });

  it.each(kTextCommands)("%s rejects an answer that is not a text", async (_, call, cmd) => {
    bridge = installFakeBridge();
    // A connector answer parsed by mistake on the way, as the page would then receive it.
    bridge.handle(cmd, () => []);
    await expect(call()).rejects.toBe(`${cmd} answered something other than a text`);
  });

  it("reads the frontmost application as a list of texts and nothing else", async () => {
    bridge = installFakeBridge();
    bridge.handle("get_active_window", () => ["Terminal", ""]);
    await expect(desktopContext.getActiveWindow()).resolves.toEqual(["Terminal", ""]);
    bridge.handle("get_active_window", () => ["Terminal", 4]);
    await expect(desktopContext.getActiveWindow()).rejects.toBe(
      "get_active_window answered something other than a list of texts",
    );
  });
});

describe("the microphone permission", () => {
  it.each([true, false])("answers the shell's %s", async (granted) => {
    bridge = installFakeBridge();
    bridge.handle("request_mic_permission", () => granted);
    await expect(microphone.requestMicPermission()).resolves.toBe(granted);
    expect(bridge.calls).toEqual([{ cmd: "request_mic_permission", args: {} }]);
  });

  it("rejects an answer that is not a boolean", async () => {
    bridge = installFakeBridge();
    bridge.handle("request_mic_permission", () => "true");
    await expect(microphone.requestMicPermission()).rejects.toBe(
      "request_mic_permission answered something other than a boolean",
    );
  });
});
