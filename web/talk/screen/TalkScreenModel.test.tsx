// The talk screen marks its orb's first frame for the start-up benchmark, only once the screen shows,
// and never starts the sentence model by itself: that waits for the first text to embed.
import { act, cleanup, render } from "@testing-library/react";
import type { ReactElement } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { kWalkthroughSeenKey } from "../../guide";
import { FakeWebGL } from "../../orb/testing/fakeWebGL";
import { jwt } from "../../test/fakeServer";
import { manualFrames, type ManualFrames } from "../../test/manualFrames";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { kFirstOrbFrameMark } from "./firstOrbFrameMark";
import { TalkScreen } from "./TalkScreen";

let h: TalkHarness;
let frames: ManualFrames;
let startedWorkers: ReturnType<typeof vi.fn>;

beforeEach(() => {
  startedWorkers = vi.fn();
  vi.stubGlobal("Worker", startedWorkers);
  performance.clearMarks(kFirstOrbFrameMark);
  const gl = new FakeWebGL();
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(() => gl.asContext() as unknown as RenderingContext);
  frames = manualFrames();
});

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  return closeTalkHarness(h);
});

async function setUp(isSignedIn: boolean) {
  silenceTalkLogs();
  h = await talkHarness({ signedIn: isSignedIn });
  localStorage.setItem(kWalkthroughSeenKey, "1");
  if (isSignedIn) storeTokens(jwt({ sub: "talk-tests", exp: 4_102_444_800 }), "refresh-token");
}

function screenOf(isVisible: boolean): ReactElement {
  return (
    <MemoryRouter>
      <TalkScreen isVisible={isVisible} onboardingActive={false} initialIsAdmin={false} setVoiceState={vi.fn()} registerControl={vi.fn()} deps={() => h.deps} />
    </MemoryRouter>
  );
}

async function drawFrames(count: number) {
  await act(async () => {
    frames.run(count);
    await settle();
  });
}

describe("the talk screen's first orb frame", () => {
  it.each([
    ["signed in", true],
    ["signed out", false],
  ])("is marked once the orb has drawn, %s, and starts no sentence model however long the orb runs", async (_case, isSignedIn) => {
    await setUp(isSignedIn);
    render(screenOf(true));
    await act(() => settle());
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(0);
    await drawFrames(5);
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(1);
    expect(startedWorkers).not.toHaveBeenCalled();
  });

  it("waits while the screen is hidden, its orb asking for no frames, and is marked once it shows and draws", async () => {
    await setUp(true);
    const view = render(screenOf(false));
    await drawFrames(3);
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(0);
    view.rerender(screenOf(true));
    await drawFrames(1);
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(1);
    expect(startedWorkers).not.toHaveBeenCalled();
  });
});
