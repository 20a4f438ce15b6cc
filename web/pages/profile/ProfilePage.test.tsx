// The profile page on the browser's store: suggestions and their dismissal, the name, the lists as
// written beside the context sync, and the skill dialog.
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { configureApiBases, storeTokens } from "../../api";
import { localStore } from "../../memory";
import { freshMemory } from "../../test/freshMemory";
import ProfilePage from "./ProfilePage";

const base = "https://main.test";

function serve() {
  const sent: { method: string; path: string; body: unknown }[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      const path = url.slice(base.length);
      sent.push({ method: init?.method ?? "GET", path, body: typeof init?.body === "string" ? JSON.parse(init.body) : undefined });
      if (path === "/referral") return new Response(JSON.stringify({ url: "https://quvo.app/r/ABC1234" }));
      return new Response(JSON.stringify({ ok: true }));
    }),
  );
  return sent;
}

const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;
const stored = async (key: string): Promise<unknown> => JSON.parse((await localStore.getMeta(key)) || "null");

async function openPage() {
  const view = render(<ProfilePage />);
  await screen.findByRole("region", { name: "Education" });
  await waitFor(() => expect(screen.queryByText("No education added yet.")).not.toBeNull());
  return view;
}

beforeEach(async () => {
  await freshMemory();
  configureApiBases({ main: base });
  storeTokens("access-1", "refresh-1");
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the profile page", () => {
  it("turns learned facts into suggestions, and a dismissed one stays away after a reload", async () => {
    serve();
    await localStore.setMeta("profile", JSON.stringify({ name: "Ana López", skills: "Chess, Running", occupation: "Chef" }));
    const first = await openPage();
    const region = () => screen.getByText("From your conversations").parentElement!;
    await waitFor(() => expect(within(region()).getAllByRole("button", { name: "Dismiss" })).toHaveLength(4));
    fireEvent.click(within(region()).getAllByRole("button", { name: "Dismiss" })[1]!);
    await waitFor(async () => expect(await stored("profile_dismissed_suggestions")).toEqual(["skill:chess"]));
    first.unmount();
    await openPage();
    await waitFor(() => expect(within(region()).getAllByRole("button", { name: "Dismiss" })).toHaveLength(3));
    expect(within(region()).queryByText("Chess")).toBeNull();
  });

  it.each([
    ["shows and pre-fills the name given in onboarding while the identity has none", { bio: "Cook" }, "Ana"],
    ["keeps the identity's own name over the onboarding one", { name: "Bea Ruiz", bio: "Cook" }, "Bea Ruiz"],
  ])("%s", async (_, identity, shown) => {
    serve();
    await localStore.setMeta("user_name", " Ana ");
    await localStore.setMeta("profile_identity", JSON.stringify({ name: "", location: "", ...identity }));
    await openPage();
    expect(await screen.findByRole("heading", { name: shown })).toBeTruthy();
    expect(screen.queryByText("No name set")).toBeNull();
    fireEvent.click(button("Edit"));
    expect((screen.getByLabelText("Name") as HTMLInputElement).value).toBe(shown);
    expect((screen.getByLabelText("Bio") as HTMLTextAreaElement).value).toBe("Cook");
  });

  it("stores the identity trimmed and sends the name to the server", async () => {
    const sent = serve();
    await localStore.setMeta("profile", JSON.stringify({ full_name: "Ana López" }));
    await openPage();
    await screen.findByText("Ana López");
    fireEvent.click(within(screen.getByText("From your conversations").parentElement!).getByRole("button", { name: "Add" }));
    expect((screen.getByLabelText("Name") as HTMLInputElement).value).toBe("Ana López");
    fireEvent.change(screen.getByLabelText("Location"), { target: { value: "  Lima, Peru " } });
    fireEvent.click(button("Save"));
    await screen.findByRole("img", { name: "Avatar for Ana López" });
    expect(await stored("profile_identity")).toEqual({ name: "Ana López", bio: "", location: "Lima, Peru" });
    await waitFor(() => expect(sent.find((request) => request.path === "/auth/name")).toMatchObject({ method: "PATCH", body: { name: "Ana López" } }));
    expect(screen.getByText("AL")).toBeTruthy();
  });

  it("writes a change over the lists as stored now, keeping what the sync brought in meanwhile", async () => {
    serve();
    await openPage();
    await localStore.setMeta("profile_career_goals", JSON.stringify([{ id: "synced-1", title: "From my phone", description: "", targetRole: "", timeline: "", company: "", isCurrent: false }]));
    fireEvent.click(within(screen.getByRole("region", { name: "Education" })).getByRole("button", { name: "+ Add" }));
    expect(button("Add").disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("Institution"), { target: { value: "Universidad de Lima" } });
    fireEvent.click(button("Add"));
    await screen.findByText("Universidad de Lima");
    await waitFor(async () => expect(await stored("profile_education")).toHaveLength(1));
    expect(await stored("profile_career_goals")).toEqual([expect.objectContaining({ id: "synced-1" })]);
    await screen.findByText("From my phone");
  });

  it("keeps a Health page goal's own fields when the goal is edited here", async () => {
    serve();
    await localStore.setMeta(
      "profile_health_goals",
      JSON.stringify([{ id: "h1", category: "fitness", description: "Walk", target: "", timeline: "", dailySteps: 8000, source: "health" }]),
    );
    await openPage();
    fireEvent.click(await screen.findByRole("button", { name: "Edit Fitness · Walk" }));
    fireEvent.change(screen.getByLabelText("Target"), { target: { value: "8000 steps" } });
    fireEvent.click(button("Save"));
    await waitFor(async () =>
      expect(await stored("profile_health_goals")).toEqual([
        { id: "h1", category: "fitness", description: "Walk", target: "8000 steps", timeline: "", dailySteps: 8000, source: "health" },
      ]),
    );
  });

  it("adds Strength from the Physical category with its proficiency and years", async () => {
    serve();
    await openPage();
    fireEvent.click(within(screen.getByRole("region", { name: "Skills" })).getByRole("button", { name: "+ Add" }));
    const dialog = screen.getByRole("dialog");
    expect((within(dialog).getByLabelText("Category") as HTMLSelectElement).value).toBe("Physical");
    const skillOptions = [...(within(dialog).getByLabelText("Skill") as HTMLSelectElement).options].map((option) => option.text);
    expect(skillOptions.slice(0, 3)).toEqual(["Select a skill...", "Strength", "Endurance"]);
    expect(skillOptions).toHaveLength(17);
    expect(button("Next").disabled).toBe(true);
    fireEvent.change(within(dialog).getByLabelText("Skill"), { target: { value: "Strength" } });
    fireEvent.click(button("Next"));
    expect(screen.getByRole("heading", { name: "Strength" })).toBeTruthy();
    fireEvent.click(button("Advanced"));
    fireEvent.change(screen.getByLabelText("Years of experience (optional)"), { target: { value: "1" } });
    fireEvent.click(button("Add to profile"));
    await screen.findByText("Physical · Advanced · 1 yr");
    await waitFor(async () =>
      expect(await stored("profile_skills")).toEqual([
        { id: expect.any(String), name: "Strength", proficiency: "advanced", years: "1", category: "Physical" },
      ]),
    );
  });

  it("normalises a custom skill name and reports it to the server only once", async () => {
    const sent = serve();
    await openPage();
    for (const typed of ["  bread   baking ", "bread Baking", "Knife  skills"]) {
      fireEvent.click(within(screen.getByRole("region", { name: "Skills" })).getByRole("button", { name: "+ Add" }));
      fireEvent.click(button("+ Add a custom skill"));
      fireEvent.change(screen.getByLabelText("Custom skill name"), { target: { value: typed } });
      fireEvent.click(button("Next"));
      fireEvent.click(button("Add to profile"));
      await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    }
    await waitFor(async () => expect(await stored("custom_skills_submitted")).toEqual(["Bread Baking", "Knife Skills"]));
    expect(sent.filter((request) => request.path === "/skills/suggest").map((request) => request.body)).toEqual([
      { name: "Bread Baking" },
      { name: "Knife Skills" },
    ]);
  });

  it("opens the share dialog once the referral link is known", async () => {
    serve();
    await openPage();
    await waitFor(() => expect(button("Share profile QR code").disabled).toBe(false));
    fireEvent.click(button("Share profile QR code"));
    expect(await screen.findByRole("img", { name: "Profile QR code" })).toBeTruthy();
    expect(screen.getByText("https://quvo.app/r/ABC1234")).toBeTruthy();
    fireEvent.click(button("Close"));
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
