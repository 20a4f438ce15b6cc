// The passkey button: the server's challenge, answered by the phone's passkeys plugin or the browser's
// WebAuthn, verified by the server. Its busy flag and error line are its own, apart from the forms'.
import { useCallback, useState } from "react";
import { isNativePasskeyPlatform, storeTokens, usePasskeyAvailable, type HostFacts } from "../../../api";
import { isNativeHost, passkeys } from "../../../native";
import { maxTouchPoints, userAgent } from "../../../platform";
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

class NoCredential extends Error {}

async function assertionFor(challenge: PasskeyChallenge, host: HostFacts): Promise<PasskeyAssertion> {
  if (isNativePasskeyPlatform(host)) {
    return assertionOfPlugin(await passkeys.passkeyAuthenticate(pluginOptions(challenge)));
  }
  const credential = await navigator.credentials.get(webAuthnRequest(challenge));
  if (!(credential instanceof PublicKeyCredential)) throw new NoCredential();
  return assertionOfCredential(credential);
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
        setError(failure instanceof NoCredential ? { key: "signInFailed" } : passkeyRefusal(failure));
        setBusy(false);
      });
  }, [host, leave]);

  return { isAvailable, isBusy, error, signIn };
}
