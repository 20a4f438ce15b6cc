// The passkey button: the server's challenge, answered by the phone's passkeys plugin or the browser's
// WebAuthn, verified by the server. Its busy flag and error line are its own, apart from the forms'.
import { useCallback, useState } from "react";
import { storeTokens, usePasskeyAvailable, type HostFacts } from "../../../api";
import { isNativeHost, passkeys } from "../../../native";
import { maxTouchPoints, userAgent } from "../../../platform";
import { runPasskeyCeremony } from "../../shared";
import {
  assertionOfCredential,
  assertionOfPlugin,
  pluginOptions,
  webAuthnRequest,
  type PasskeyAssertion,
  type PasskeyChallenge,
} from "./passkeyAssertion";
import { passkeyRefusal, startPasskeySignIn, verifyPasskey, type SignInMessage } from "../server";

export interface PasskeySignIn {
  isAvailable: boolean;
  isBusy: boolean;
  error: SignInMessage | null;
  signIn: () => void;
}

function hostFacts(): HostFacts {
  return { isNativeHost: isNativeHost(), userAgent: userAgent(), maxTouchPoints: maxTouchPoints() };
}

function assertionFor(challenge: PasskeyChallenge, host: HostFacts): Promise<PasskeyAssertion> {
  return runPasskeyCeremony(host, {
    plugin: async () => assertionOfPlugin(await passkeys.passkeyAuthenticate(pluginOptions(challenge))),
    webAuthn: () => navigator.credentials.get(webAuthnRequest(challenge)),
    ofCredential: assertionOfCredential,
  });
}

export function usePasskeySignIn(leave: () => void): PasskeySignIn {
  const [host] = useState(hostFacts);
  const isAvailable = usePasskeyAvailable(host);
  const [isBusy, setBusy] = useState(false);
  const [error, setError] = useState<SignInMessage | null>(null);

  const signIn = useCallback(() => {
    setError(null);
    setBusy(true);
    startPasskeySignIn()
      .then((challenge) => assertionFor(challenge, host))
      .then(verifyPasskey)
      .then((tokens) => {
        storeTokens(tokens.accessToken, tokens.refreshToken);
        leave();
      })
      .catch((failure: unknown) => {
        setError(passkeyRefusal(failure));
        setBusy(false);
      });
  }, [host, leave]);

  return { isAvailable, isBusy, error, signIn };
}
