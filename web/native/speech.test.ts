// Speaking a text with the system voice and stopping it, through the shell's commands.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { speech } from "./index";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

describe("the system voice", () => {
  it("speaks a text and stops it with the shell's commands", async () => {
    bridge = installFakeBridge();
    bridge.handle("speak_text", () => null);
    bridge.handle("stop_speech", () => null);
    await speech.speakText("Hello there.");
    await speech.stopSpeech();
    expect(bridge.calls).toEqual([
      { cmd: "speak_text", args: { text: "Hello there." } },
      { cmd: "stop_speech", args: {} },
    ]);
  });
});
