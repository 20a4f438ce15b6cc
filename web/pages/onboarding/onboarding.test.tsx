// The first-run wizard: its flow with and without a stored name, the stored answers, Skip, the
// microphone's refusal and the stored state name read back.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { stateCodeOf, stateNameOf } from "./stateNames";
import type { RegionTables } from "../../civic";
import OnboardingWizard from "./OnboardingWizard";
import type { OnboardingSeams } from "./onboardingSeams";
import { flowSteps, stepBefore } from "./wizardSteps";

const lists: RegionTables = {
  countries: () => [
    { isoCode: "US", name: "United States" },
    { isoCode: "JM", name: "Jamaica" },
    { isoCode: "AQ", name: "Antarctica" },
  ],
  statesOf: (country) =>
    country === "US"
      ? [
          { isoCode: "CA", name: "California" },
          { isoCode: "NY", name: "New York" },
        ]
      : [],
  citiesOf: (_country, state) => (state === "CA" ? ["Oakland", "San Diego"] : []),
};

function fakeSeams(stored: Record<string, string> = {}, microphone = true) {
  const meta = { ...stored };
  const seams: OnboardingSeams = {
    getMeta: vi.fn((key: string) => Promise.resolve(meta[key] ?? "")),
    setMeta: vi.fn((key: string, value: string) => {
      meta[key] = value;
      return Promise.resolve();
    }),
    requestMicrophone: vi.fn(() => Promise.resolve(microphone)),
    markDone: vi.fn(() => Promise.resolve()),
  };
  return { seams, meta };
}

async function openWizard(seams: OnboardingSeams, loadLists = () => Promise.resolve(lists)) {
  const onClose = vi.fn();
  render(
    <MemoryRouter initialEntries={["/brief"]}>
      <Routes>
        <Route path="/brief" element={<OnboardingWizard onClose={onClose} seams={seams} loadLists={loadLists} />} />
        <Route path="/talk" element={<p>talk screen</p>} />
      </Routes>
    </MemoryRouter>,
  );
  await settle();
  return onClose;
}

// Each step change fades for 200 ms; the reads of the store resolve on the way.
async function settle() {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(500);
  });
}

async function press(name: string) {
  fireEvent.click(screen.getByRole("button", { name }));
  await settle();
}

const dots = () => [...document.querySelectorAll("[data-step]")].map((dot) => [Number(dot.getAttribute("data-step")), dot.className.includes("bg-white")]);

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the wizard's steps", () => {
  it.each([
    [false, [1, 2, 3, 4, 5], [1, 1, 2, 3, 4]],
    [true, [1, 3, 4, 5], [1, 1, 1, 3, 4]],
  ] as const)("with a stored name %s: flow %j, back from 1..5 to %j", (hasName, flow, back) => {
    expect(flowSteps(hasName)).toEqual(flow);
    expect(([1, 2, 3, 4, 5] as const).map((step) => stepBefore(step, hasName))).toEqual(back);
  });

  it("maps a stored state name to its code and back, keeping a value that names no state", () => {
    const states = lists.statesOf("US");
    expect(stateCodeOf("New York", states)).toBe("NY");
    expect(stateCodeOf("Atlantis", states)).toBe("Atlantis");
    expect(stateNameOf("CA", states)).toBe("California");
    expect(stateNameOf("ZZ", states)).toBe("ZZ");
  });
});

describe("the wizard", () => {
  it("asks a new person's name, the microphone and the place, stores them and ends on the talk screen", async () => {
    const { seams, meta } = fakeSeams();
    const onClose = await openWizard(seams);
    expect(dots()).toEqual([[1, true], [2, false], [3, false], [4, false], [5, false]]);
    await press("Get Started");
    const field = screen.getByPlaceholderText("Your first name");
    expect(screen.getByRole("button", { name: "Continue" })).toHaveProperty("disabled", true);
    fireEvent.change(field, { target: { value: "  Ada " } });
    fireEvent.keyDown(field, { key: "Enter" });
    await settle();
    expect(meta.user_name).toBe("Ada");
    await press("Continue");
    expect(seams.requestMicrophone).toHaveBeenCalledTimes(1);
    fireEvent.change(screen.getByRole("combobox", { name: "State / Province / Region" }), { target: { value: "CA" } });
    fireEvent.change(screen.getByRole("combobox", { name: "City" }), { target: { value: "Oakland" } });
    await press("Continue");
    expect(JSON.parse(meta.civic_location!)).toEqual({ country: "US", state: "California", city: "Oakland" });
    expect(dots().find(([, current]) => current)).toEqual([5, true]);
    await press("Got it, let's go");
    expect(seams.markDone).toHaveBeenCalled();
    expect(onClose).toHaveBeenCalled();
    expect(screen.getByText("talk screen")).toBeTruthy();
  });

  it("skips the name step for a stored name and shows the stored place again", async () => {
    const stored = { user_name: "Grace", civic_location: JSON.stringify({ country: "US", state: "New York", city: "" }) };
    const { seams, meta } = fakeSeams(stored);
    await openWizard(seams);
    expect(dots().map(([step]) => step)).toEqual([1, 3, 4, 5]);
    await press("Get Started");
    expect(screen.getByText("Enable your microphone")).toBeTruthy();
    await press("Continue");
    expect(screen.getByRole("combobox", { name: "State / Province / Region" })).toHaveProperty("value", "NY");
    await press("Back");
    await press("Back");
    expect(screen.getByText("Welcome to Quvo")).toBeTruthy();
    expect(meta.user_name).toBe("Grace");
  });

  it("loads the place tables only when the location step opens, a stored state too", async () => {
    const loadLists = vi.fn(() => Promise.resolve(lists));
    const { seams } = fakeSeams({ user_name: "Lin", civic_location: JSON.stringify({ country: "US", state: "New York", city: "" }) });
    await openWizard(seams, loadLists);
    await press("Get Started");
    expect(screen.getByText("Enable your microphone")).toBeTruthy();
    expect(loadLists).not.toHaveBeenCalled();
    await press("Continue");
    expect(loadLists).toHaveBeenCalled();
    expect(screen.getByRole("combobox", { name: "Country" })).toHaveProperty("value", "US");
    expect(screen.getByRole("combobox", { name: "State / Province / Region" })).toHaveProperty("value", "NY");
  });

  it("keeps Continue off until the place tables have come, and stores nothing before", async () => {
    let arrive: (tables: typeof lists) => void = () => undefined;
    const pending = new Promise<typeof lists>((resolve) => (arrive = resolve));
    const { seams, meta } = fakeSeams({ user_name: "Lin" });
    await openWizard(seams, () => pending);
    await press("Get Started");
    await press("Continue");
    const save = screen.getByRole("button", { name: "Continue" });
    expect(save).toHaveProperty("disabled", true);
    fireEvent.click(save);
    expect(meta.civic_location).toBeUndefined();
    await act(async () => arrive(lists));
    expect(screen.getByRole("button", { name: "Continue" })).toHaveProperty("disabled", false);
  });

  it("stores a country without states with an empty state and city", async () => {
    const { seams, meta } = fakeSeams({ user_name: "Lin" });
    await openWizard(seams);
    await press("Get Started");
    await press("Continue");
    fireEvent.change(screen.getByRole("combobox", { name: "State / Province / Region" }), { target: { value: "CA" } });
    fireEvent.change(screen.getByRole("combobox", { name: "Country" }), { target: { value: "JM" } });
    expect(screen.queryByRole("combobox", { name: "State / Province / Region" })).toBeNull();
    await press("Continue");
    expect(JSON.parse(meta.civic_location!)).toEqual({ country: "JM", state: "", city: "" });
  });

  it("keeps a refused microphone on its step with the error, and retries on the next press", async () => {
    const { seams } = fakeSeams({ user_name: "Lin" }, false);
    await openWizard(seams);
    await press("Get Started");
    await press("Continue");
    expect(screen.getByRole("alert").textContent).toBe("Could not access microphone. You can enable it later in your browser settings.");
    await press("Continue");
    expect(seams.requestMicrophone).toHaveBeenCalledTimes(2);
    expect(screen.getByText("Enable your microphone")).toBeTruthy();
  });

  it("marks onboarding done on Skip and stays on the page", async () => {
    const { seams } = fakeSeams();
    const onClose = await openWizard(seams);
    await press("Skip setup");
    expect(seams.markDone).toHaveBeenCalled();
    expect(onClose).toHaveBeenCalled();
    expect(screen.queryByText("talk screen")).toBeNull();
  });
});
