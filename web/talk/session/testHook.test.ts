// The talk session's test hook, which the test build installs in a native shell only, beside the others.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "../../test/fakeBridge";
import { endLaunch, hookLaunches, launchWith } from "../../test/testLaunches";
import { countOpenedMicrophones } from "./openedMicrophones";
import { installTalkTestHook } from "./testHook";

afterEach(endLaunch);

describe("the talk session's test hook", () => {
  it.each(hookLaunches)("is present only %s", (_case, settings, present) => {
    launchWith(settings, installTalkTestHook);
    expect("talk" in (window.__QUVO_TEST__ ?? {})).toBe(present);
  });

  it("sits beside the other hooks", () => {
    installFakeBridge();
    window.__QUVO_TEST__ = { memory: undefined };
    installTalkTestHook();
    expect(Object.keys(window.__QUVO_TEST__)).toEqual(["memory", "talk"]);
  });
});

describe("the microphones the hook counts", () => {
  it("counts every stream the page opens and the tracks of them still live", async () => {
    const stream = { tracks: [{ readyState: "live" }, { readyState: "live" }] };
    const stopped = { tracks: [{ readyState: "ended" }] };
    const answers = [stream, stopped];
    const devices = {
      getUserMedia: async () => {
        const next = answers.shift()!;
        return { getTracks: () => next.tracks } as unknown as MediaStream;
      },
    };
    const counted = countOpenedMicrophones(devices);
    await devices.getUserMedia();
    await devices.getUserMedia();
    expect([counted.opened(), counted.liveTracks()]).toEqual([2, 2]);
    stream.tracks[0]!.readyState = "ended";
    expect(counted.liveTracks()).toBe(1);
  });
});
