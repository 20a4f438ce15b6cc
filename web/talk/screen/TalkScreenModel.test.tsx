// When the talk screen starts the sentence model: only signed in, only once its orb has drawn a frame,
// and only while the screen shows; and it marks that first frame for the start-up benchmark.
import { act, cleanup, render } from "@testing-library/react";
import type { ReactElement } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { kWalkthroughSeenKey } from "../../guide";
import { preloadEmbeddings } from "../../memory";
import { FakeWebGL } from "../../orb/testing/fakeWebGL";
import { jwt } from "../../test/fakeServer";
import { manualFrames, type ManualFrames } from "../../test/manualFrames";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { kFirstOrbFrameMark } from "./firstOrbFrameMark";
import { TalkScreen } from "./TalkScreen";

vi.mock("../../memory", async (importOriginal) => ({ ...(await importOriginal<typeof import("../../memory")>()), preloadEmbeddings: vi.fn() }));

let h: TalkHarness;
let frames: ManualFrames;

beforeEach(() => {
  vi.mocked(preloadEmbeddings).mockClear();
  performance.clearMarks(kFirstOrbFrameMark);
  const gl = new FakeWebGL();
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(() => gl.asContext() as unknown as RenderingContext);
  frames = manualFrames();
});

afterEach(() => {
  cleanup();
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

describe("the talk screen's sentence model", () => {
  it("starts signed in once the orb has drawn, and marks that frame", async () => {
    await setUp(true);
    render(screenOf(true));
    await act(() => settle());
    expect(preloadEmbeddings).not.toHaveBeenCalled();
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(0);
    await drawFrames(2);
    expect(preloadEmbeddings).toHaveBeenCalled();
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(1);
  });

  it("does not start signed out, however long the orb runs", async () => {
    await setUp(false);
    render(screenOf(true));
    await drawFrames(5);
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(1);
    expect(preloadEmbeddings).not.toHaveBeenCalled();
  });

  it("waits while the screen is hidden, its orb asking for no frames, and starts once it shows and draws", async () => {
    await setUp(true);
    const view = render(screenOf(false));
    await drawFrames(3);
    expect(performance.getEntriesByName(kFirstOrbFrameMark)).toHaveLength(0);
    expect(preloadEmbeddings).not.toHaveBeenCalled();
    view.rerender(screenOf(true));
    await drawFrames(1);
    expect(preloadEmbeddings).toHaveBeenCalled();
  });
});
