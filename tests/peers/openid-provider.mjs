// An OpenID provider that insists on PKCE and signs in, without a page, whoever the login hint names.
// Usage: node openid-provider.mjs PORT
import http from 'node:http';
import Provider from 'oidc-provider';

const port = Number(process.argv[2]);
const provider = new Provider(`http://127.0.0.1:${port}`, {
  clients: [{
    client_id: 'game',
    application_type: 'native',
    token_endpoint_auth_method: 'none',
    grant_types: ['authorization_code', 'refresh_token'],
    redirect_uris: ['http://127.0.0.1/oauth2/google', 'com.example.game:/oauth2/google'],
  }],
  claims: { openid: ['sub'], profile: ['name'] },
  pkce: { required: () => true },
  issueRefreshToken: () => true,
  features: { devInteractions: { enabled: false } },
  findAccount: (_, sub) => ({ accountId: sub, claims: () => ({ sub, name: sub }) }),
});

async function signIn(request, response) {
  const { params } = await provider.interactionDetails(request, response);
  const accountId = params.login_hint ?? 'alice';
  const grant = new provider.Grant({ accountId, clientId: params.client_id });
  grant.addOIDCScope(params.scope);
  await provider.interactionFinished(request, response, { login: { accountId }, consent: { grantId: await grant.save() } });
}

// For the log that a failing test prints: each request's path and status, and why a grant or an authorization was
// refused. Queries are left out, since they hold codes.
for (const event of ['authorization.error', 'grant.error', 'server_error']) {
  provider.on(event, (ctx, error) => console.log(`${event}: ${error.message} ${error.error_description ?? ''}`));
}

const serve = provider.callback();
http.createServer((request, response) => {
  const path = request.url.split('?')[0];
  response.on('finish', () => console.log(`${new Date().toISOString()} ${request.method} ${path} ${response.statusCode}`));
  if (!request.url.startsWith('/interaction/')) return serve(request, response);
  signIn(request, response).catch((error) => response.writeHead(400).end(String(error)));
}).listen(port, '127.0.0.1');
