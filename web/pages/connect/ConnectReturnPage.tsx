// The route "/connect/:provider": a provider's authorization return, the bank link, or, for a name
// that is neither, the connections page.
import { useParams } from "react-router";
import { AuthorizationCallback } from "./AuthorizationCallback";
import { BankLink } from "./BankLink";
import { bankLinkProvider, callbackConfigOf } from "./callbackConfigs";
import { ConnectPage } from "./ConnectPage";

export default function ConnectReturnPage() {
  const provider = useParams().provider ?? "";
  if (provider === bankLinkProvider) return <BankLink />;
  const config = callbackConfigOf(provider);
  return config === null ? <ConnectPage /> : <AuthorizationCallback key={provider} provider={provider} config={config} />;
}
