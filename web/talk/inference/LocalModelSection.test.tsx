// The inference-mode menu's on-device part over a real talk screen: a download with its progress ends
// in the model answering the next turn with no server turn; a failed one says so, keeps the mode and
// can be tried again; a kept model reads "Ready" and is chosen at once.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from "vitest";
import { chatLocal, localModelCatalog } from "./onDevice";
import { forgetLocalEngines } from "./onDevice/localEngine";
import { replaceLocalLibrary } from "./onDevice/localLibrary";
import { scriptedLocalLibrary, type ScriptedLibrary } from "../../test/scriptedLocalLibrary";
import { kWalkthroughSeenKey } from "../../guide";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { currentInferenceMode, kInferenceModeKey } from "./inferenceMode";
import { TalkScreen } from "../screen/TalkScreen";
import { reportDroppedFailuresTo } from "../../logging";

const kModel = localModelCatalog[0]!.id;
let h: TalkHarness;
let script: ScriptedLibrary;

beforeEach(async () => {
  silenceTalkLogs();
  script = scriptedLocalLibrary(["[emotion:calm]Answered ", "on this device."]);
  forgetLocalEngines();
  replaceLocalLibrary(() => Promise.resolve(script.library));
  h = await talkHarness({ deps: { inferenceMode: currentInferenceMode, chatLocal } });
  // The first-run tour covers the form; these tests meet a returning user.
  localStorage.setItem(kWalkthroughSeenKey, "1");
  render(
    <MemoryRouter>
      <TalkScreen isVisible onboardingActive={false} initialIsAdmin={false} setVoiceState={vi.fn()} registerControl={vi.fn()} deps={() => h.deps} />
    </MemoryRouter>,
  );
  await settle();
});

afterEach(() => {
  cleanup();
  return closeTalkHarness(h);
});

function openMenu(): HTMLElement {
  fireEvent.click(screen.getByRole("button", { name: "Switch inference mode" }));
  return screen.getByTestId("local-models");
}

const isMenuOpen = () => screen.queryByRole("dialog", { name: "Inference mode" }) !== null;
const modelButton = () => screen.getByRole("button", { name: /^Llama 3\.2 · 1B ★/ }) as HTMLButtonElement;
const modelState = () => screen.getByTestId("local-model-state").textContent;

function selections() {
  return h.server.received
    .filter((request) => request.path === "/events" && (request.body as { name?: string }).name === "model_selected")
    .map((request) => (request.body as { properties: unknown }).properties);
}

describe("the on-device models in the inference-mode menu", () => {
  it("downloads with progress, then answers the next turn on the device with no server turn", async () => {
    const section = openMenu();
    expect(section.textContent).toContain("On-device · offline");
    expect(modelState()).toBe("0.9 GB");
    expect(section.textContent).toContain("Fast, private on-device model. Runs on phones and low-end devices.");

    fireEvent.click(modelButton());
    await waitFor(() => expect(script.creations).toHaveLength(1));
    act(() => script.creations[0]!.report(0.42));
    expect(modelState()).toBe("42%");
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("42");
    expect(section.textContent).toContain("Downloading once, then works offline.");
    expect(modelButton().disabled).toBe(true);
    expect(localStorage.getItem(kInferenceModeKey)).toBeNull();

    await act(async () => script.creations[0]!.succeed());
    await waitFor(() => expect(isMenuOpen()).toBe(false));
    expect(localStorage.getItem(kInferenceModeKey)).toBe(`local:${kModel}`);
    await waitFor(() => expect(selections()).toEqual([{ model: kModel, provider: "local", previous: "gemini" }]));

    fireEvent.click(screen.getByRole("button", { name: "Show text" }));
    fireEvent.change(screen.getByRole("textbox"), { target: { value: "Who answers?" } });
    fireEvent.keyDown(screen.getByRole("textbox"), { key: "Enter" });
    await waitFor(() => expect(screen.getByTestId("talk-reply").textContent).toContain("Answered on this device."));
    expect(screen.getByTestId("talk-reply").textContent).not.toContain("[emotion");
    expect(h.talkRequests()).toEqual([]);
    expect(script.requests.at(-1)!.messages.at(-1)).toEqual({ role: "user", content: "Who answers?" });

    openMenu();
    expect(modelState()).toBe("Ready");
  });

  it("shows a failed download, keeps the mode and downloads again when chosen again", async () => {
    const reports: [string, unknown][] = [];
    const previousSink = reportDroppedFailuresTo((what, error) => reports.push([what, error]));
    onTestFinished(() => {
      reportDroppedFailuresTo(previousSink);
    });
    localStorage.setItem(kInferenceModeKey, "gemini");
    openMenu();
    fireEvent.click(modelButton());
    await waitFor(() => expect(script.creations).toHaveLength(1));
    await act(async () => script.creations[0]!.fail(new Error("connection reset")));
    expect(await screen.findByRole("alert")).toHaveProperty("textContent", "Download failed. Check your connection and try again.");
    expect(reports).toContainEqual(["useLocalModels: download", new Error("connection reset")]);
    expect(isMenuOpen()).toBe(true);
    expect(localStorage.getItem(kInferenceModeKey)).toBe("gemini");
    expect(modelState()).toBe("0.9 GB");

    fireEvent.click(modelButton());
    expect(screen.queryByRole("alert")).toBeNull();
    await waitFor(() => expect(script.creations).toHaveLength(2));
    await act(async () => script.creations[1]!.succeed());
    await waitFor(() => expect(localStorage.getItem(kInferenceModeKey)).toBe(`local:${kModel}`));
  });

  it("reads Ready for a kept model and chooses it at once", async () => {
    script.kept.add(kModel);
    openMenu();
    await waitFor(() => expect(modelState()).toBe("Ready"));
    fireEvent.click(modelButton());
    expect(isMenuOpen()).toBe(false);
    expect(localStorage.getItem(kInferenceModeKey)).toBe(`local:${kModel}`);
    expect(script.creations).toEqual([]);
  });
});
