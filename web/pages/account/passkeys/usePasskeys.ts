// The account's passkeys: the list, registering a new one on this device, and removing one.
import { useCallback, useState } from "react";
import { apiPost, getAccessToken, type HostFacts } from "../../../api";
import { passkeys as passkeysPlugin } from "../../../native";
import { loadPage, passkeyFailure, runPasskeyCeremony, useFlash } from "../../shared";
import { fetchPasskeys, removePasskey, type RegisteredPasskey } from "../accountApi";
import { errorText } from "../accountMessages";
import {
  newPasskeyOfCredential,
  newPasskeyOfPlugin,
  pluginRegisterOptions,
  webAuthnCreation,
  type CreationOptions,
  type NewPasskey,
} from "./passkeyRegistration";

export type PasskeyMessage = { key: "cancelled" | "failed" | "noCredential" | "removeFailed" } | { text: string };

const noteMs = 4000;

function createPasskey(options: CreationOptions, host: HostFacts): Promise<NewPasskey> {
  return runPasskeyCeremony(host, {
    plugin: async () => newPasskeyOfPlugin(await passkeysPlugin.passkeyRegister(pluginRegisterOptions(options))),
    webAuthn: () => navigator.credentials.create(webAuthnCreation(options)),
    ofCredential: newPasskeyOfCredential,
  });
}

export function registrationMessage(error: unknown): PasskeyMessage {
  const failure = passkeyFailure(error);
  if (failure.kind === "noCredential") return { key: "noCredential" };
  if (failure.kind === "dismissed") return { key: "cancelled" };
  return failure.text !== "" ? { text: failure.text } : { key: "failed" };
}

export function usePasskeys(initial: RegisteredPasskey[], host: HostFacts) {
  const [list, setList] = useState(initial);
  const [isRegistering, setRegistering] = useState(false);
  const [removing, setRemoving] = useState<string | null>(null);
  const [error, setError] = useState<PasskeyMessage | null>(null);
  const [registered, showRegistered] = useFlash(noteMs);

  const register = useCallback(() => {
    if (getAccessToken() === null) {
      loadPage("/signin?redirect=/account");
      return;
    }
    setError(null);
    setRegistering(true);
    apiPost<CreationOptions>("/api/auth/passkey/register")
      .then((options) => createPasskey(options, host))
      .then((passkey) => apiPost("/api/auth/passkey/register/verify", passkey))
      .then(async () => {
        showRegistered(true);
        setList(await fetchPasskeys());
      })
      .catch((failure: unknown) => setError(registrationMessage(failure)))
      .finally(() => setRegistering(false));
  }, [host, showRegistered]);

  const remove = useCallback((credentialId: string) => {
    setError(null);
    setRemoving(credentialId);
    removePasskey(credentialId)
      .then(() => setList((current) => current.filter((passkey) => passkey.credential_id !== credentialId)))
      .catch((failure: unknown) => {
        const text = errorText(failure);
        setError(text !== "" ? { text } : { key: "removeFailed" });
      })
      .finally(() => setRemoving(null));
  }, []);

  return { list, isRegistering, removing, error, isRegistered: registered !== null, register, remove };
}
