// The header: the voice pill's labels and action, the window drag from the bar itself, the menu's
// region, current links and sign-out, and the links a signed-out visitor sees.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useEffect } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getAccessToken, storeTokens } from "../../api";
import { hasSessionKey, talkedEvent, type VoiceState } from "../../talk";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { useVoiceState, VoiceStateProvider } from "../VoiceStateContext";
import { HeaderBar, type HeaderBarProps } from "./HeaderBar";
import { VoicePill } from "./VoicePill";

let bridge: FakeBridge | undefined;

beforeEach(() => {
  localStorage.clear();
});
afterEach(() => {
  cleanup();
  bridge?.uninstall();
  bridge = undefined;
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

/** A server whose "/user/me" answers each call with the next of `answers`; other paths are refused. */
function serveUserMe(...answers: (() => Promise<Response>)[]) {
  const fetch = vi.fn((input: RequestInfo | URL) => {
    const url = String(input instanceof Request ? input.url : input);
    if (!url.endsWith("/user/me")) return Promise.resolve(new Response("{}", { status: 403 }));
    const next = answers.shift();
    return next ? next() : Promise.resolve(Response.json({ user_region: null }));
  });
  vi.stubGlobal("fetch", fetch);
  return () => fetch.mock.calls.filter(([input]) => String(input instanceof Request ? input.url : input).endsWith("/user/me")).length;
}

/** Plays the talk screen: registers `control` as the primary action and sets the voice state. */
function TalkScreenStandIn({ control, vs }: { control: () => void; vs: VoiceState }) {
  const { registerControl, setVoiceState } = useVoiceState();
  useEffect(() => {
    registerControl(control);
    setVoiceState({ vs });
  }, [control, vs, registerControl, setVoiceState]);
  return null;
}

function renderHeader(path: string, props: HeaderBarProps = {}, control = vi.fn(), vs: VoiceState = "idle") {
  render(
    <MemoryRouter initialEntries={[path]}>
      <VoiceStateProvider>
        <TalkScreenStandIn control={control} vs={vs} />
        <HeaderBar {...props} />
      </VoiceStateProvider>
    </MemoryRouter>,
  );
  return control;
}

const openMenu = () => fireEvent.click(screen.getByRole("button", { name: "Menu" }));

describe("the voice pill", () => {
  it.each<[VoiceState, boolean, string]>([
    ["listening", false, "Listening"],
    ["thinking", false, "Thinking"],
    ["speaking", true, "Stop"],
    ["idle", true, "Tap to continue"],
    ["idle", false, "Tap to talk"],
  ])("reads %s (talked before: %s) as %j", (vs, hasTalked, label) => {
    if (hasTalked) localStorage.setItem(hasSessionKey, "1");
    render(<VoicePill vs={vs} onTalk={() => {}} />);
    expect(screen.getByTestId("voice-pill").textContent).toBe(label);
  });

  it.each([
    ["this tab's announcement", () => window.dispatchEvent(new Event(talkedEvent))],
    ["another tab's storage event", () => window.dispatchEvent(new StorageEvent("storage", { key: hasSessionKey }))],
  ])("turns to Tap to continue on %s, without a reload", (_, announce) => {
    render(<VoicePill vs="idle" onTalk={() => {}} />);
    expect(screen.getByTestId("voice-pill").textContent).toBe("Tap to talk");
    localStorage.setItem(hasSessionKey, "1");
    act(() => {
      announce();
    });
    expect(screen.getByTestId("voice-pill").textContent).toBe("Tap to continue");
  });

  it("runs the talk screen's primary action from any page, and shows the state it sets", async () => {
    serveUserMe();
    const control = renderHeader("/account", {}, vi.fn(), "listening");
    await waitFor(() => expect(screen.getByTestId("voice-pill").textContent).toBe("Listening"));
    fireEvent.click(screen.getByTestId("voice-pill"));
    expect(control).toHaveBeenCalledTimes(1);
  });
});

describe("the window drag", () => {
  const drags = () => bridge!.calls.filter((call) => call.cmd === "plugin:window|start_dragging").length;

  beforeEach(() => {
    bridge = installFakeBridge();
    bridge.handle("plugin:window|start_dragging", () => null);
    serveUserMe();
  });

  it("starts on a main-button press on the bar itself, and on nothing in it", () => {
    renderHeader("/talk", { initialSignedIn: true });
    const row = screen.getByTestId("header-row");
    fireEvent.mouseDown(screen.getByTestId("voice-pill"), { button: 0 });
    fireEvent.mouseDown(screen.getByRole("button", { name: "Menu" }), { button: 0 });
    fireEvent.mouseDown(screen.getByRole("img", { name: "Quvo" }), { button: 0 });
    fireEvent.mouseDown(row, { button: 2 });
    expect(drags()).toBe(0);
    fireEvent.mouseDown(row, { button: 0 });
    expect(drags()).toBe(1);
  });

  it("is no drag region on a phone or tablet agent", () => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)");
    renderHeader("/talk", { initialSignedIn: true });
    fireEvent.mouseDown(screen.getByTestId("header-row"), { button: 0 });
    expect(screen.getByTestId("header-row").hasAttribute("data-drag-region")).toBe(false);
    expect(drags()).toBe(0);
  });
});

describe("the menu", () => {
  beforeEach(() => storeTokens("access", "refresh"));

  it("asks for the region on each opening and links the user's own country with its flag", async () => {
    const requests = serveUserMe(() => Promise.resolve(Response.json({ user_region: "JAM" })));
    renderHeader("/talk");
    openMenu();
    const own = await screen.findByRole("link", { name: /Jamaica/ });
    expect(own.getAttribute("href")).toBe("/c/jm");
    expect(own.textContent).toContain("\u{1F1EF}\u{1F1F2}");
    expect(localStorage.getItem("quvo_user_region")).toBe("JAM");

    fireEvent.click(screen.getByRole("button", { name: "Explore other countries" }));
    const others = within(screen.getByTestId("featured-countries")).getAllByRole("link");
    expect(others.map((link) => link.getAttribute("href"))).toEqual(["/c/us", "/c/tt", "/c/bb", "/c/gy", "/c/ag", "/c/gd", "/c/lc", "/c/vc"]);

    fireEvent.click(screen.getByTestId("menu-outside"));
    expect(screen.queryByTestId("menu-dropdown")).toBeNull();
    openMenu();
    // The stored region shows at once, before the second answer (no region) arrives and changes nothing.
    expect(screen.getByRole("link", { name: /Jamaica/ })).toBeTruthy();
    await waitFor(() => expect(requests()).toBe(2));
    expect(screen.queryByTestId("featured-countries")).toBeNull();
  });

  it("ignores an answer that arrives after the menu closed, and a failed request", async () => {
    let answer: (response: Response) => void = () => {};
    serveUserMe(
      () => new Promise<Response>((resolve) => (answer = resolve)),
      () => Promise.reject(new TypeError("offline")),
    );
    renderHeader("/talk");
    openMenu();
    fireEvent.click(screen.getByTestId("menu-outside"));
    await act(async () => {
      answer(Response.json({ user_region: "JM" }));
      await Promise.resolve();
    });
    expect(localStorage.getItem("quvo_user_region")).toBeNull();
    openMenu();
    await waitFor(() => expect(screen.getByText("Countries")).toBeTruthy());
  });

  it.each([
    ["/documents/42", "Documents", "Talk"],
    ["/talk", "Talk", "Documents"],
    ["/talk/x", null, "Talk"],
    ["/connect", "Integrations", "Account"],
  ])("on %s marks %s current and not %s", (path, current, other) => {
    serveUserMe();
    renderHeader(path);
    openMenu();
    const marked = screen.getAllByRole("link").filter((link) => link.getAttribute("aria-current") === "page");
    expect(marked.map((link) => link.textContent)).toEqual(current ? [current] : []);
    expect(screen.getByRole("link", { name: other }).getAttribute("aria-current")).toBeNull();
  });

  it("lists the four groups, and Admin only for an administrator", () => {
    serveUserMe();
    renderHeader("/admin/users", { initialIsAdmin: true });
    openMenu();
    const labels = within(screen.getByTestId("menu-dropdown")).getAllByRole("link").map((link) => link.textContent);
    expect(labels).toEqual([
      ...["Talk", "Brief", "Documents", "Explore", "Profile", "Insights", "Quvo sees", "Learn", "Wellbeing", "Health"],
      ...["Missions", "Permits", "Feedback", "Wallet", "Account", "Integrations", "Admin"],
    ]);
    expect(screen.getByRole("link", { name: "Admin" }).getAttribute("aria-current")).toBe("page");
    cleanup();
    renderHeader("/admin/users");
    openMenu();
    expect(screen.queryByRole("link", { name: "Admin" })).toBeNull();
  });

  it("signs out: the tokens go and the sign-in page loads as a new page", () => {
    serveUserMe();
    const load = vi.spyOn(window.location, "assign").mockImplementation(() => {});
    renderHeader("/account");
    openMenu();
    fireEvent.click(screen.getByRole("button", { name: "Sign out" }));
    expect(getAccessToken()).toBeNull();
    expect(load).toHaveBeenCalledWith("/signin");
    expect(screen.queryByTestId("menu-dropdown")).toBeNull();
  });

  it("closes on any of its links", () => {
    serveUserMe();
    renderHeader("/talk");
    openMenu();
    fireEvent.click(screen.getByRole("link", { name: "Brief" }));
    expect(screen.queryByTestId("menu-dropdown")).toBeNull();
  });
});

describe("Escape", () => {
  it.each([
    ["signed in", "/talk", true, "menu-dropdown"],
    ["signed out, on the site's small screens", "/", false, null],
  ])("closes the menu (%s) and gives the focus back to its button", (_, path, isSignedIn, panel) => {
    if (isSignedIn) storeTokens("access", "refresh");
    serveUserMe();
    renderHeader(path);
    const button = screen.getByRole("button", { name: "Menu" });
    fireEvent.click(button);
    expect(button.getAttribute("aria-expanded")).toBe("true");
    if (panel) screen.getByTestId(panel);
    const inside = screen.getAllByRole("link").at(-1)!;
    inside.focus();
    fireEvent.keyDown(inside, { key: "Escape" });
    expect(button.getAttribute("aria-expanded")).toBe("false");
    expect(document.activeElement).toBe(button);
    if (panel) expect(screen.queryByTestId(panel)).toBeNull();
  });

  it("does nothing to a closed menu or the focus elsewhere", () => {
    storeTokens("access", "refresh");
    serveUserMe();
    renderHeader("/talk");
    const pill = screen.getByTestId("voice-pill");
    pill.focus();
    fireEvent.keyDown(pill, { key: "Escape" });
    expect(document.activeElement).toBe(pill);
    expect(screen.getByRole("button", { name: "Menu" }).getAttribute("aria-expanded")).toBe("false");
  });
});

describe("the menu's keys", () => {
  it("step through its items with the arrows, jump with Home and End, and leave a closed menu alone", () => {
    storeTokens("access", "refresh");
    serveUserMe();
    renderHeader("/talk");
    const button = screen.getByRole("button", { name: "Menu" });
    button.focus();
    fireEvent.keyDown(button, { key: "ArrowDown" });
    expect(document.activeElement).toBe(button);
    fireEvent.click(button);
    const items = [...within(screen.getByTestId("menu-dropdown")).getAllByRole("button"), ...within(screen.getByTestId("menu-dropdown")).getAllByRole("link")];
    const press = (key: string) => fireEvent.keyDown(document.activeElement!, { key });
    press("ArrowDown");
    const first = document.activeElement;
    expect(items).toContain(first);
    press("ArrowDown");
    expect(document.activeElement).not.toBe(first);
    press("ArrowUp");
    expect(document.activeElement).toBe(first);
    press("End");
    expect(document.activeElement?.textContent).toBe("Sign out");
    press("Home");
    expect(document.activeElement).toBe(first);
  });
});

describe("signed out", () => {
  const linkNames = () => screen.queryAllByRole("link").map((link) => link.textContent);

  it.each([
    ["/", false, ["", "Memory", "Tools", "Sign in"]],
    ["/signin", false, ["", "Memory", "Tools"]],
    ["/account", false, ["", "Sign in"]],
    ["/", true, ["", "Sign in"]],
  ])("on %s (desktop app: %s) links %j", (path, isNative, names) => {
    if (isNative) bridge = installFakeBridge();
    renderHeader(path);
    expect(linkNames()).toEqual(names);
    expect(screen.getByRole("link", { name: "Quvo" }).getAttribute("href")).toBe("/");
  });
});
