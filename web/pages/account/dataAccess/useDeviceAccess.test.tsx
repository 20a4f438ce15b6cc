// The device sources' switches: what the store remembers shows once read, a switch moved before that
// answer arrives stays where the person put it, and each permission answer moves only its own switch.
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useDeviceAccess } from "./useDeviceAccess";

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((settle) => (resolve = settle));
  return { promise, resolve };
}

const fakes = vi.hoisted(() => ({
  stored: new Map<string, string>(),
  storeAnswer: null as null | Promise<void>,
  health: null as null | Promise<unknown>,
  contacts: null as null | Promise<unknown>,
}));

vi.mock("../../../memory", () => ({
  localStore: {
    getMeta: async (key: string) => {
      if (fakes.storeAnswer !== null) await fakes.storeAnswer;
      return fakes.stored.get(key) ?? "";
    },
    setMeta: (key: string, value: string) => {
      fakes.stored.set(key, value);
      return Promise.resolve();
    },
  },
}));
vi.mock("../../../native", () => ({
  healthkit: { requestHealthAuthorization: () => fakes.health },
  contacts: { requestContactsPermission: () => fakes.contacts },
}));

afterEach(() => {
  fakes.stored.clear();
  fakes.storeAnswer = null;
});

describe("useDeviceAccess", () => {
  it("shows the remembered switches, and nothing is read while the section is hidden", async () => {
    fakes.stored.set("health_enabled", "1");
    const hidden = renderHook(() => useDeviceAccess(false));
    expect(hidden.result.current.health).toBe(false);
    const { result } = renderHook(() => useDeviceAccess(true));
    await waitFor(() => expect(result.current.health).toBe(true));
    expect(result.current.contacts).toBe(false);
  });

  it("keeps a switch moved before the store answered, and each answer moves only its own switch", async () => {
    const storeAnswer = deferred<void>();
    fakes.storeAnswer = storeAnswer.promise;
    fakes.stored.set("health_enabled", "0");
    fakes.stored.set("contacts_enabled", "0");
    const health = deferred<unknown>();
    const contacts = deferred<unknown>();
    fakes.health = health.promise;
    fakes.contacts = contacts.promise;
    const { result } = renderHook(() => useDeviceAccess(true));

    act(() => result.current.toggleHealth(true));
    act(() => result.current.toggleContacts(true));
    await act(async () => storeAnswer.resolve());
    expect(result.current).toMatchObject({ health: true, contacts: true });

    await act(async () => contacts.resolve(false));
    await act(async () => health.resolve({ granted: true }));
    expect(result.current).toMatchObject({ health: true, contacts: false, healthError: null });
    expect(fakes.stored.get("health_enabled")).toBe("1");
    expect(fakes.stored.get("contacts_enabled")).toBe("0");
  });

  it("reads a refused health request as off, with the reason", async () => {
    fakes.health = Promise.resolve(false);
    const { result } = renderHook(() => useDeviceAccess(true));
    await act(async () => result.current.toggleHealth(true));
    expect(result.current.health).toBe(false);
    expect(result.current.healthError).toEqual({ key: "healthUnavailable" });
  });
});
